#pragma once

#include <QString>

class QWidget;

namespace platform {

// The program's message boxes: modal over their owner, with a fixed text and caption. Tests
// answer them as a user would, from a timer that finds the active modal widget.
class MessageBox {
public:
    enum class Icon { Warning, Error, Question };
    enum class Buttons {
        Ok,
        YesNo, // Yes is the default button
    };
    enum class Answer { Ok, Yes, No };

    struct Box {
        QString text; // "\n" breaks lines
        QString caption;
        Icon icon;
        Buttons buttons = Buttons::Ok;
        bool topmost = false; // kept above every other window, also of other programs
    };

    static Answer Show(QWidget* owner, const Box& box);
};

} // namespace platform
