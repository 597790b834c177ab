#include "RecordWriter.h"

#include "CoreTexts.h"
#include "ResultGroups.h"
#include "SearchCore.h"
#include "UtcTime.h"

namespace {

// One format, whole: what it writes before the first entry, for each record (with what an
// action made of it, in an action's listing), and after the last. Only json ends a listing of
// records with more than a close: the groups and the counters, from the run.
class CFormatWriter {
public:
    struct Run {
        const CSearchCore& core;
        const std::vector<int>& records;
        const CKeepChoice* keep;
    };

    // run: the records listed, or none for an action's listing.
    virtual void Head(std::string& out, const Run* run) const = 0;
    virtual void Entry(std::string& out, std::size_t at, const CListedRecord& r,
                       const CListedOutcome* outcome) const = 0;
    virtual void Foot(std::string&, std::size_t /*entries*/, const Run* /*run*/) const {}

protected:
    ~CFormatWriter() = default;
};

// The result word of an outcome: "done", "failed", "would be done", "would fail",
// "passed over".
std::string_view ResultWord(const CListedOutcome& outcome) {
    switch (outcome.result) {
    case CActionOutcome::Result::Done:
        return outcome.dryRun ? "would be done" : "done";
    case CActionOutcome::Result::Failed:
        return outcome.dryRun ? "would fail" : "failed";
    case CActionOutcome::Result::PassedOver:
        break;
    }
    return "passed over";
}

bool Failed(const CListedOutcome& outcome) {
    return outcome.result == CActionOutcome::Result::Failed;
}

class CTextWriter final : public CFormatWriter {
public:
    void Head(std::string&, const Run*) const override {}
    // "CRC  SIZE  ORIGINAL  =>  DUPLICATE"; for an action, what it did and the path.
    void Entry(std::string& out, std::size_t, const CListedRecord& r,
               const CListedOutcome* outcome) const override {
        if (outcome) {
            if (outcome->result == CActionOutcome::Result::Done)
                out.append(outcome->dryRun ? outcome->kind.would : outcome->kind.done);
            else
                out.append(ResultWord(*outcome)).append(" (").append(outcome->reason).append(")");
            out.append(": ").append(EscapeForLine(r.duplicate));
            if (!outcome->kept.empty())
                out.append(" (kept: ").append(EscapeForLine(outcome->kept)).append(")");
            out.append("\n");
            return;
        }
        out.append(r.crc).append("  ").append(r.size).append("  ");
        out.append(r.emptyFile ? NoOriginalEmptyFile() : EscapeForLine(r.original));
        out.append("  =>  ").append(EscapeForLine(r.duplicate)).append("\n");
    }
};

// The forms for scripts: the four fields with a separator between them, an empty file's
// original as an empty field.
void AppendFields(std::string& out, const CListedRecord& r, char separator,
                  std::string (*escape)(std::string_view)) {
    out.append(r.crc).append(1, separator).append(r.size).append(1, separator);
    if (!r.emptyFile)
        out.append(escape(r.original));
    out.append(1, separator).append(escape(r.duplicate));
}

class CTsvWriter final : public CFormatWriter {
public:
    void Head(std::string&, const Run*) const override {}
    void Entry(std::string& out, std::size_t, const CListedRecord& r,
               const CListedOutcome* outcome) const override {
        AppendFields(out, r, '\t', &EscapeForLine);
        if (outcome) {
            out.append("\t").append(ResultWord(*outcome));
            if (Failed(*outcome))
                out.append(": ").append(EscapeForLine(outcome->reason));
        }
        out.append("\n");
    }
};

// RFC 4180: a header line, and every record ends with CR LF.
class CCsvWriter final : public CFormatWriter {
public:
    void Head(std::string& out, const Run* run) const override {
        out.append(run ? "crc,size,original,duplicate\r\n"
                       : "crc,size,original,duplicate,result\r\n");
    }
    void Entry(std::string& out, std::size_t, const CListedRecord& r,
               const CListedOutcome* outcome) const override {
        AppendFields(out, r, ',', &CsvField);
        if (outcome) {
            std::string result(ResultWord(*outcome));
            if (Failed(*outcome))
                result.append(": ").append(outcome->reason);
            out.append(",").append(CsvField(result));
        }
        out.append("\r\n");
    }
};

// A listing of records is one object: the search that found them, the records with their
// files' identities, the records grouped by original, and the run's counters; an action's
// listing is an array of the records with what became of each.
class CJsonWriter final : public CFormatWriter {
public:
    void Head(std::string& out, const Run* run) const override {
        if (!run) {
            out.append("[");
            return;
        }
        const CSearchHead& search = run->core.m_searched;
        out.append("{\n\"format\": ").append(JsonString(kResultsFormatName));
        out.append(", \"version\": ").append(std::to_string(kResultsFormatVersion));
        out.append(", \"program\": ").append(JsonString("corvena " TWINLOOK_VERSION));
        out.append(",\n\"searched_at\": ").append(JsonString(UtcText(search.started)));
        out.append(",\n\"search_paths\": ");
        AppendStrings(out, search.paths);
        out.append(",\n\"options\": {\"fast\": ").append(search.fast ? "true" : "false");
        out.append(", \"include_empty\": ").append(search.includeEmpty ? "true" : "false");
        out.append(", \"exclude\": ");
        AppendStrings(out, search.filters.excludePatterns);
        out.append(", \"min_size\": ").append(std::to_string(search.filters.minSize));
        out.append(", \"max_size\": ").append(std::to_string(search.filters.maxSize));
        out.append("},\n\"records\": [");
    }
    void Entry(std::string& out, std::size_t at, const CListedRecord& r,
               const CListedOutcome* outcome) const override {
        out.append(at == 0 ? "\n{" : ",\n{");
        out.append("\"crc\": ").append(JsonString(r.crc));
        out.append(", \"size\": ").append(r.size);
        out.append(", \"original\": ").append(r.emptyFile ? "null" : JsonString(r.original));
        out.append(", \"duplicate\": ").append(JsonString(r.duplicate));
        if (outcome) {
            out.append(", \"action\": ").append(JsonString(outcome->kind.name));
            out.append(", \"result\": ").append(JsonString(ResultWord(*outcome)));
            out.append(", \"reason\": ")
                .append(outcome->reason.empty() ? "null" : JsonString(outcome->reason));
            if (!outcome->kept.empty())
                out.append(", \"keep\": ").append(JsonString(outcome->kept));
        } else if (r.identity) {
            out.append(", \"duplicate_file\": ");
            AppendIdentity(out, r.identity->duplicate);
            out.append(", \"original_file\": ");
            if (r.identity->hasOriginal)
                AppendIdentity(out, r.identity->original);
            else
                out.append("null");
        }
        out.append("}");
    }
    void Foot(std::string& out, std::size_t entries, const Run* run) const override {
        if (!run) {
            out.append(entries == 0 ? "]\n" : "\n]\n");
            return;
        }
        out.append(entries == 0 ? "],\n" : "\n],\n");
        AppendGroups(out, *run);
        AppendSummary(out, run->core);
        out.append("}\n");
    }

private:
    static void AppendStrings(std::string& out, const std::vector<std::string>& texts) {
        out.append("[");
        for (std::size_t i = 0; i < texts.size(); ++i)
            out.append(i == 0 ? "" : ", ").append(JsonString(texts[i]));
        out.append("]");
    }
    // Which file it is and what it was when found: what a later re-check compares.
    static void AppendIdentity(std::string& out, const FileStatus& status) {
        out.append("{\"device\": ").append(std::to_string(status.device));
        out.append(", \"inode\": ").append(std::to_string(status.inode));
        out.append(", \"size\": ").append(std::to_string(status.size));
        out.append(", \"mtime_ns\": ").append(std::to_string(status.mtimeNs));
        out.append(", \"ctime_ns\": ").append(std::to_string(status.ctimeNs)).append("}");
    }
    // The records of each original among those listed, in the order its first record comes
    // in the listing; an empty file's record has no original and is in no group.
    static void AppendGroups(std::string& out, const Run& run) {
        const CResultGroups groups(run.core);
        std::vector<std::vector<int>> listed;
        std::vector<std::size_t> at(groups.Count(), CResultGroups::kNone);
        for (const int k : run.records) {
            const std::size_t g = groups.GroupOf(k);
            if (g == CResultGroups::kNone)
                continue;
            if (at[g] == CResultGroups::kNone) {
                at[g] = listed.size();
                listed.emplace_back();
            }
            listed[at[g]].push_back(k);
        }
        out.append("\"groups\": [");
        for (std::size_t g = 0; g < listed.size(); ++g) {
            const CListedRecord first = ListedRecord(*run.core.Record(listed[g].front()));
            out.append(g == 0 ? "\n" : ",\n");
            out.append("{\"crc\": ").append(JsonString(first.crc));
            out.append(", \"size\": ").append(first.size);
            out.append(", \"original\": ").append(JsonString(first.original));
            out.append(", \"duplicates\": [");
            for (std::size_t d = 0; d < listed[g].size(); ++d) {
                out.append(d == 0 ? "" : ", ");
                out.append(JsonString(run.core.Record(listed[g][d])->duplicate));
            }
            out.append("]");
            if (run.keep) {
                const std::vector<CMatchedFile> copies =
                    CopiesOf(run.core, groups, groups.GroupOf(listed[g].front()));
                out.append(", \"keep\": ")
                    .append(JsonString(
                        copies[ChooseKeeper(copies, *run.keep, run.core.m_protected)].path));
            }
            out.append("}");
        }
        out.append(listed.empty() ? "],\n" : "\n],\n");
    }
    static void AppendSummary(std::string& out, const CSearchCore& core) {
        out.append("\"summary\": {");
        auto field = [&out](const char* name, std::int64_t value, bool last = false) {
            out.append("\"").append(name).append("\": ").append(std::to_string(value));
            out.append(last ? "}\n" : ", ");
        };
        field("duplicate_files", core.m_nDuplicates);
        field("wasted_bytes", core.m_nWastedBytes);
        if (core.m_searched.includeEmpty)
            field("empty_files", core.m_nEmptyFiles);
        field("unaccessible", core.m_nUnaccessible);
        field("total_files", core.m_nFilesFound);
        field("total_directories", core.m_nDirsFound, true);
    }
};

// For xargs -0: each duplicate's path (in an action's listing, only those done or that would
// be) and a NUL, nothing else.
class CNullWriter final : public CFormatWriter {
public:
    void Head(std::string&, const Run*) const override {}
    void Entry(std::string& out, std::size_t, const CListedRecord& r,
               const CListedOutcome* outcome) const override {
        if (outcome && outcome->result != CActionOutcome::Result::Done)
            return;
        out.append(r.duplicate).push_back('\0');
    }
};

const CFormatWriter& WriterOf(RecordFormat format) {
    static const CTextWriter text;
    static const CTsvWriter tsv;
    static const CCsvWriter csv;
    static const CJsonWriter json;
    static const CNullWriter null;
    switch (format) {
    case RecordFormat::Tsv:
        return tsv;
    case RecordFormat::Csv:
        return csv;
    case RecordFormat::Json:
        return json;
    case RecordFormat::Null:
        return null;
    case RecordFormat::Text:
        break;
    }
    return text;
}

// Writes through one FILE and remembers whether every write got through.
bool Write(std::FILE* out, std::string_view text) {
    return text.empty() || std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

} // namespace

CListedRecord ListedRecord(const CRecordView& record) {
    using Field = CRecordView::Field;
    return {record.Shown(Field::Crc), record.size,        record.original,
            record.duplicate,         record.EmptyFile(), &record.identity};
}

std::vector<int> AllRecords(const CSearchCore& core) {
    std::vector<int> records(core.RecordCount());
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k] = static_cast<int>(k);
    return records;
}

namespace {

// For xargs -0 where keepers are chosen: an empty file's path in its place, and in the place of
// each group's first record every copy of the group but its keeper and the protected ones.
bool WriteCopiesToFree(const CSearchCore& core, const std::vector<int>& records,
                       const CKeepChoice& keep, std::FILE* out) {
    const CResultGroups groups(core);
    std::vector<bool> written(groups.Count(), false);
    bool ok = true;
    for (const int k : records) {
        const std::optional<CRecordView> record = core.Record(k);
        if (!record || !record->Listed())
            continue;
        std::string text;
        const std::size_t g = groups.GroupOf(k);
        if (record->EmptyFile()) {
            text.append(record->duplicate).push_back('\0');
        } else if (g != CResultGroups::kNone && !written[g]) {
            written[g] = true;
            const std::vector<CMatchedFile> copies = CopiesOf(core, groups, g);
            const std::size_t keeper = ChooseKeeper(copies, keep, core.m_protected);
            for (std::size_t c = 0; c < copies.size(); ++c)
                if (c != keeper && !core.m_protected.CoversPath(copies[c].path))
                    text.append(copies[c].path).push_back('\0');
        }
        ok = ok && Write(out, text);
    }
    return ok && !std::ferror(out);
}

} // namespace

bool WriteRecords(const CSearchCore& core, const std::vector<int>& records, RecordFormat format,
                  std::FILE* out, const CKeepChoice* keep) {
    if (keep && format == RecordFormat::Null)
        return WriteCopiesToFree(core, records, *keep, out);
    const CFormatWriter& writer = WriterOf(format);
    const CFormatWriter::Run run{core, records, keep};
    std::string text;
    writer.Head(text, &run);
    bool ok = Write(out, text);
    for (std::size_t at = 0; at < records.size() && ok; ++at) {
        text.clear();
        const std::optional<CRecordView> record = core.Record(records[at]);
        CListedRecord listed = record ? ListedRecord(*record) : CListedRecord{};
        // Records read from results that named no files have no identities to write.
        if (core.m_bListingOnly)
            listed.identity = nullptr;
        writer.Entry(text, at, listed, nullptr);
        ok = Write(out, text);
    }
    text.clear();
    writer.Foot(text, records.size(), &run);
    ok = ok && Write(out, text);
    return ok && !std::ferror(out);
}

COutcomeListing::COutcomeListing(RecordFormat format, std::FILE* out)
    : m_format(format), m_out(out) {
    std::string text;
    WriterOf(m_format).Head(text, nullptr);
    m_ok = Write(m_out, text);
}

void COutcomeListing::Add(const CListedRecord& record, const CListedOutcome& outcome) {
    std::string text;
    WriterOf(m_format).Entry(text, m_entries++, record, &outcome);
    m_ok = Write(m_out, text) && m_ok;
}

bool COutcomeListing::Finish() {
    std::string text;
    WriterOf(m_format).Foot(text, m_entries, nullptr);
    m_ok = Write(m_out, text) && m_ok;
    return m_ok && !std::ferror(m_out);
}
