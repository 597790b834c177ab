#pragma once

class CSearchCore;
class CSearchReporter;

// The size pass, matching pass and summary line written as plainly as they can be: every
// file against every later file, the sampled checksums computed again for every pair, through
// the core's CCrc32. The fast matcher must give exactly what this gives.
void ReferenceFindDuplicates(CSearchCore& core, CSearchReporter& reporter);
