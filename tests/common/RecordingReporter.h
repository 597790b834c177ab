/*
 * Turns the reporter callbacks into tagged values appended to one list, which a test reads back
 * whole or filtered down to the status texts or the added rows. Read-progress texts go to a second
 * list. One mutex guards both, so callbacks may arrive on another thread while the test reads, and
 * the readers return copies that later calls cannot change.
 */
#pragma once

#include "SearchReporter.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// Records every call of the core, in order, so tests can assert the exact sequence.
class RecordingReporter : public CSearchReporter {
public:
    struct Row {
        int k;
        std::string crc, size, original, duplicate;
        // Lets a test compare whole vectors of rows with one EXPECT_EQ.
        bool operator==(const Row&) const = default;
    };
    enum class Kind { Status, Range, Pos, AddRow, DeleteAllRows, RemoveRow, Failed, Unlock };
    // One flat shape for all callbacks: kind tells which other fields carry something, and the
    // rest stay empty or zero.
    struct Call {
        Kind kind;
        std::string text;     // Status, Failed
        std::int64_t value{}; // Range, Pos, RemoveRow (the record index)
        Row row{};            // AddRow
    };

    void SetStatusText(const std::string& text) override { Push({Kind::Status, text, 0, {}}); }
    void SetRange64(std::int64_t total) override { Push({Kind::Range, {}, total, {}}); }
    void SetPos64(std::int64_t count) override { Push({Kind::Pos, {}, count, {}}); }
    void AddResultRow(int k, const std::string& crc, const std::string& size,
                      const std::string& original, const std::string& duplicate) override {
        Push({Kind::AddRow, {}, 0, {k, crc, size, original, duplicate}});
    }
    void DeleteAllRows() override { Push({Kind::DeleteAllRows, {}, 0, {}}); }
    void RemoveResultRow(int k) override { Push({Kind::RemoveRow, {}, k, {}}); }
    void RunFailed(const std::string& reason) override { Push({Kind::Failed, reason, 0, {}}); }
    void UnlockControls() override { Push({Kind::Unlock, {}, 0, {}}); }
    // Kept apart from the calls: it is told beside the status line, not in its sequence.
    void SetReadProgress(const std::string& text) override {
        std::lock_guard lock(m_mutex);
        m_readProgress.push_back(text);
    }
    std::vector<std::string> ReadProgress() const {
        std::lock_guard lock(m_mutex);
        return m_readProgress;
    }

    std::vector<Call> Calls() const {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    // Filters the copy that Calls() returns, so it takes no lock itself; holding the mutex here as
    // well would lock it twice, which std::mutex does not allow.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Call& c : Calls())
            if (c.kind == Kind::Status)
                texts.push_back(c.text);
        return texts;
    }
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (const Call& c : Calls())
            if (c.kind == Kind::AddRow)
                rows.push_back(c.row);
        return rows;
    }
    // Empties only the call list; the read-progress texts stay.
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }

private:
    void Push(Call call) {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    // Mutable because the const readers have to lock it too.
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::vector<std::string> m_readProgress;
};
