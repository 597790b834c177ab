#include "CliActions.h"

#include "SearchCore.h"

#include <string_view>

namespace {

struct CActionNames {
    ReclaimAction action;
    std::string_view option; // on the command line
    std::string_view name;   // in json
    std::string_view done;   // in text: "trashed: PATH"
    std::string_view would;  // in a dry run's text: "would trash: PATH"
};

constexpr CActionNames kActions[] = {
    {ReclaimAction::Trash, "--trash", "trash", "trashed", "would trash"},
    {ReclaimAction::HardLink, "--link", "link", "linked", "would link"},
    {ReclaimAction::Clone, "--clone", "clone", "cloned", "would clone"},
    {ReclaimAction::Delete, "--delete", "delete", "deleted", "would delete"},
};

const CActionNames& NamesOf(ReclaimAction action) {
    for (const CActionNames& names : kActions)
        if (names.action == action)
            return names;
    return kActions[0];
}

// The result word of an outcome: "done", "failed", "would be done", "would fail",
// "passed over".
std::string_view ResultWord(CActionOutcome::Result result, bool dryRun) {
    switch (result) {
    case CActionOutcome::Result::Done:
        return dryRun ? "would be done" : "done";
    case CActionOutcome::Result::Failed:
        return dryRun ? "would fail" : "failed";
    case CActionOutcome::Result::PassedOver:
        break;
    }
    return "passed over";
}

// The record's line, from its fields as they were before the action blanked the record.
void AppendOutcome(std::string& line, std::string_view path, const CActionOutcome& outcome,
                   const CActionNames& names, bool dryRun, RecordFormat format) {
    const std::string_view word = ResultWord(outcome.result, dryRun);
    const bool failed = outcome.result == CActionOutcome::Result::Failed;
    switch (format) {
    case RecordFormat::Text:
        if (outcome.result == CActionOutcome::Result::Done)
            line.append(dryRun ? names.would : names.done);
        else
            line.append(word).append(" (").append(outcome.reason).append(")");
        line.append(": ").append(path);
        break;
    case RecordFormat::Tsv:
        line.append("\t").append(word);
        if (failed)
            line.append(": ").append(EscapeForLine(outcome.reason));
        break;
    case RecordFormat::Csv:
        line.append(",").append(
            CsvField(failed ? std::string(word) + ": " + outcome.reason : std::string(word)));
        break;
    case RecordFormat::Null:
        break;
    case RecordFormat::Json:
        line.append(", \"action\": ").append(JsonString(names.name));
        line.append(", \"result\": ").append(JsonString(word));
        line.append(", \"reason\": ")
            .append(outcome.reason.empty() ? "null" : JsonString(outcome.reason));
        line.append("}");
        break;
    }
}

} // namespace

std::optional<ReclaimAction> CliActionOption(const std::string& arg) {
    for (const CActionNames& names : kActions)
        if (arg == names.option)
            return names.action;
    return std::nullopt;
}

bool RunCliAction(CSearchCore& core, ReclaimAction action, bool dryRun, RecordFormat format,
                  std::FILE* out, std::FILE* err) {
    const CActionNames& names = NamesOf(action);
    const std::vector<int> records = AllRecords(core);
    std::int64_t done = 0;
    std::int64_t failed = 0;
    std::int64_t wastedBytes = core.m_nWastedBytes;
    std::string line;
    if (format == RecordFormat::Json)
        std::fputs("[", out);
    if (format == RecordFormat::Csv)
        std::fputs("crc,size,original,duplicate,result\r\n", out);
    for (std::size_t at = 0; at < records.size(); ++at) {
        const int k = records[at];
        line.clear();
        if (format == RecordFormat::Json)
            line.append(at == 0 ? "\n{" : ",\n{");
        // The fields before the action blanks the record.
        if (format != RecordFormat::Text && format != RecordFormat::Null)
            AppendRecordFields(line, core, k, format);
        const std::optional<CRecordView> record = core.Record(k);
        const std::string raw(record ? record->duplicate : std::string_view());
        const CActionOutcome outcome = ActOnRecord(core, k, action, dryRun);
        if (outcome.result == CActionOutcome::Result::Done) {
            ++done;
            // A dry run leaves the record as it is; what the action would leave is counted here.
            if (dryRun)
                wastedBytes -= WhatActionFrees(core, {k}, action).bytes;
        } else if (outcome.result == CActionOutcome::Result::Failed) {
            ++failed;
        }
        if (format == RecordFormat::Null) {
            // For xargs -0: the paths of the duplicates done (or that would be), nothing else.
            if (outcome.result == CActionOutcome::Result::Done)
                std::fwrite(raw.c_str(), 1, raw.size() + 1, out);
            continue;
        }
        AppendOutcome(line, EscapeForLine(raw), outcome, names, dryRun, format);
        if (format == RecordFormat::Csv)
            line.append("\r\n");
        else if (format != RecordFormat::Json)
            line.append("\n");
        std::fwrite(line.data(), 1, line.size(), out);
    }
    if (format == RecordFormat::Json)
        std::fputs(records.empty() ? "]\n" : "\n]\n", out);
    if (!dryRun)
        wastedBytes = core.m_nWastedBytes;
    std::fprintf(err, "%s%s\n", dryRun ? "Dry Run: " : "",
                 ActionResultLine(action, done, wastedBytes, failed).c_str());
    return failed == 0;
}
