#pragma once

// Marks a text that the window shows in the user's language. It stands for the text itself;
// lupdate collects it into translations/ under its context ("Window" for the window's own
// texts, "Core" for the core's), which the window names again when it looks the translation
// up. The core has no Qt, so this marker stands in for QT_TRANSLATE_NOOP.
#define TRANSLATABLE(context, text) text
