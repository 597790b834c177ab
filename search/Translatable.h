#pragma once

// Marks a text that the window shows in the user's language. It stands for the text itself;
// the translators' tools (scripts/translations) collect it under its context, which the window
// names again when it looks the translation up.
#define TRANSLATABLE(context, text) text
