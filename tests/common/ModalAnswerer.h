#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers the modal windows a test opens, as a user would, one step at a time. A step takes
// the active modal widget and returns true once it has dealt with it (false: not the one it
// waits for yet). The answer runs from a fresh zero timer, so an answer that opens another
// modal window (a message box over a dialog) does not block the polling. Gives up after
// `giveUpMs`, closing whatever is open, so a missing window fails the test instead of hanging.
class ModalAnswerer {
public:
    using Step = std::function<bool(QWidget* modal)>;

    explicit ModalAnswerer(std::vector<Step> steps, int giveUpMs = 5000)
        : m_steps(steps.begin(), steps.end()), m_giveUpMs(giveUpMs) {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(10);
    }

    bool AllAnswered() const { return m_steps.empty(); }
    bool GaveUp() const { return m_gaveUp; }

    // What a message box showed, for the tests to look at after it was answered.
    struct BoxSeen {
        std::string text, caption;
        QMessageBox::Icon icon;
        bool topmost;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    static BoxSeen Describe(QMessageBox* box) {
        return {box->text().toStdString(),
                box->windowTitle().toStdString(),
                box->icon(),
                bool(box->windowFlags() & Qt::WindowStaysOnTopHint),
                box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton())
                                     : QMessageBox::NoButton};
    }

    // A step that answers the next message box with `button` and records it in `seen`.
    static Step AnswerBox(std::vector<BoxSeen>* seen,
                          QMessageBox::StandardButton button = QMessageBox::Ok) {
        return [seen, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            seen->push_back(Describe(box));
            box->button(button)->click();
            return true;
        };
    }

private:
    void Poll() {
        if (m_clock.elapsed() > m_giveUpMs) {
            m_timer.stop();
            m_gaveUp = true;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (m_steps.empty() || m_busy || !modal)
            return;
        m_busy = true;
        QPointer<QWidget> target(modal);
        QTimer::singleShot(0, [this, target] {
            // Taken off the list before it runs: its answer may open the next modal window
            // and only return once that one is answered too.
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            m_busy = false;
            if (!target || !step(target))
                m_steps.push_front(std::move(step));
        });
    }

    std::deque<Step> m_steps;
    int m_giveUpMs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    bool m_busy = false;
    bool m_gaveUp = false;
};
