#include "DialogReporter.h"

#include "ResultListModel.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

CDialogReporter::CDialogReporter(CResultListModel& model, QObject* parent)
    : QObject(parent), m_model(model) {
    m_timer.setInterval(kRefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &CDialogReporter::Flush);
}

void CDialogReporter::BeginRun() {
    m_timer.start();
}

void CDialogReporter::Flush() {
    Pending batch;
    {
        std::lock_guard lock(m_mutex);
        std::swap(batch, m_pending);
    }
    if (batch.clearRows)
        m_model.Clear();
    m_model.AddRows(batch.rows);
    m_model.RemoveRecords(batch.removed);
    if (batch.range)
        emit RangeChanged(*batch.range);
    if (batch.pos)
        emit PosChanged(*batch.pos);
    if (batch.status)
        emit StatusTextChanged(*batch.status);
    if (batch.readProgress)
        emit ReadProgressChanged(*batch.readProgress);
    if (batch.failure)
        m_failure = std::move(batch.failure);
    if (batch.unlock) {
        m_timer.stop();
        emit ControlsUnlocked();
        if (m_failure) {
            const std::string reason = *std::exchange(m_failure, std::nullopt);
            emit RunFailedShown(reason);
        }
    }
}

void CDialogReporter::SetStatusText(const std::string& text) {
    bool showNow = false;
    {
        std::lock_guard lock(m_mutex);
        m_pending.status = text;
        showNow = std::exchange(m_showNextText, false);
    }
    if (showNow)
        PostFlush();
}

void CDialogReporter::SetRange64(std::int64_t total) {
    std::lock_guard lock(m_mutex);
    m_pending.range = total;
}

void CDialogReporter::SetPos64(std::int64_t count) {
    std::lock_guard lock(m_mutex);
    m_pending.pos = count;
}

void CDialogReporter::AddResultRow(int k, const std::string&, const std::string&,
                                   const std::string&, const std::string&) {
    std::lock_guard lock(m_mutex);
    m_pending.rows.push_back(k);
}

void CDialogReporter::DeleteAllRows() {
    {
        std::lock_guard lock(m_mutex);
        m_pending.clearRows = true;
        m_pending.rows.clear();
        m_pending.removed.clear();
        m_showNextText = true;
    }
    // A new run: the last run's rows go now, not at the next tick, and its summary gives way
    // to the first text of this run as soon as that comes.
    PostFlush();
}

void CDialogReporter::SetReadProgress(const std::string& text) {
    std::lock_guard lock(m_mutex);
    m_pending.readProgress = text;
}

void CDialogReporter::RemoveResultRow(int k) {
    std::lock_guard lock(m_mutex);
    m_pending.removed.push_back(k);
}

void CDialogReporter::RunFailed(const std::string& reason) {
    std::lock_guard lock(m_mutex);
    m_pending.failure = reason;
}

void CDialogReporter::UnlockControls() {
    {
        std::lock_guard lock(m_mutex);
        m_pending.unlock = true;
    }
    // Show the end of the run now rather than at the next tick.
    PostFlush();
}

void CDialogReporter::PostFlush() {
    // A posted plain event rather than a queued call: the event loop frees it inside Qt, where
    // ThreadSanitizer does not mistake the hand-over between the threads for a race.
    QCoreApplication::postEvent(this, new QEvent(FlushEventType()));
}

QEvent::Type CDialogReporter::FlushEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void CDialogReporter::customEvent(QEvent*) {
    // The only event of our own type this object is sent; its fields are not read, as they
    // were written on the worker thread.
    Flush();
}

#include "moc_DialogReporter.cpp"
