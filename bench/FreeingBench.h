#pragma once

// What the benches of freeing from the windows share: the files they make, waiting for the main
// window to be idle, and the Yes on the question that starts their clocks.
#include "SearchDlg.h"
#include "WindowBench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline void WaitIdle(const CSearchDlg& dialog) {
    while (dialog.GetRunState() != CSearchDlg::RunState::Idle)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Answers the next question box Yes, and starts the run's clock and the gap clock as it does.
class CYesAnswer {
public:
    CYesAnswer(QElapsedTimer& run, UiGapClock& gaps) {
        QObject::connect(&m_poll, &QTimer::timeout, [this, &run, &gaps] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_poll.stop();
            run.start();
            gaps.Start();
            box->button(QMessageBox::Yes)->click();
        });
        m_poll.start(10);
    }

private:
    QTimer m_poll;
};
