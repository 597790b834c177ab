#pragma once

#include "SearchReporter.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CResultListModel;

// The window's side of the reporter. The worker's calls only store what they carry under a
// lock; a timer on the UI thread shows the latest status text and progress and adds the rows
// that came in since its last tick, all rows in one insertion. The worker never waits on the UI.
// A row is handed over as its record index only: the worker has appended the record before it
// reports the row, and the lock orders that append before the model's first read of it.
// When the worker gives the controls back, everything still pending is shown first; when a
// run clears the rows, that and the run's first status text are shown at once.
class CDialogReporter : public QObject, public CSearchReporter {
    Q_OBJECT
public:
    // How often the UI shows what the worker reported.
    static constexpr int kRefreshMs = 100;

    explicit CDialogReporter(CResultListModel& model, QObject* parent = nullptr);

    // UI thread: a worker is about to start; refresh until it gives the controls back.
    void BeginRun();
    // UI thread: shows everything reported so far at once.
    void Flush();

    void SetStatusText(const std::string& text) override;
    void SetRange64(std::int64_t total) override;
    void SetPos64(std::int64_t count) override;
    void AddResultRow(int k, const std::string& crc, const std::string& size,
                      const std::string& original, const std::string& duplicate) override;
    void DeleteAllRows() override;
    void RemoveResultRow(int k) override;
    void SetReadProgress(const std::string& text) override;
    void RunFailed(const std::string& reason) override;
    void UnlockControls() override;

signals:
    void StatusTextChanged(const std::string& text);
    void RangeChanged(std::int64_t total);
    void PosChanged(std::int64_t count);
    void ReadProgressChanged(const std::string& text);
    // The worker is done; every report before it has been shown.
    void ControlsUnlocked();
    // Right after ControlsUnlocked, when the run could not go on: one sentence naming why.
    void RunFailedShown(const std::string& reason);

protected:
    void customEvent(QEvent* event) override;

private:
    static QEvent::Type FlushEventType();
    // Any thread: has Flush run on the UI thread as soon as it gets to it.
    void PostFlush();

    struct Pending {
        std::optional<std::string> status;
        std::optional<std::int64_t> range;
        std::optional<std::int64_t> pos;
        std::optional<std::string> readProgress;
        bool clearRows = false;
        std::vector<int> rows; // record indexes, in the order found
        std::vector<int> removed;
        std::optional<std::string> failure;
        bool unlock = false;
    };

    CResultListModel& m_model;
    QTimer m_timer;
    std::mutex m_mutex;
    Pending m_pending;
    // UI thread: a failure taken by a tick before the unlock that follows it.
    std::optional<std::string> m_failure;
    bool m_showNextText = false; // the next status text is a new run's first
};
