#pragma once

#include <string>

// What a run that could not go on says: the window shows it in an error box, the command line
// on standard error. Each text is one plain sentence naming the cause.
enum class RunKind { Search, DeleteAll };

// The cause of the exception being handled, as the end of a sentence ("not enough memory").
// Call inside a catch block.
std::string FailureCause();

// "The search stopped: not enough memory." and the like, for the exception being handled.
// Call inside a catch block.
std::string RunFailedText(RunKind kind);
