/*
 * Turns the ranked folders and the folder pairs of CFolderFigures into one of three layouts,
 * chosen by WriteFolderReport. WriteLines builds each row as an array of strings in the order of
 * kColumns, which Line then joins and escapes. WriteText goes over the rows twice, first to find
 * the column widths and then to print. WriteJson builds each object in one reused string and adds
 * a summary that also draws on the core's counts. Output goes through a single CFileOutput, whose
 * state is asked once at the end.
 */
#include "FolderReport.h"

#include "FileOutput.h"
#include "FolderFigures.h"
#include "FormatSize.h"
#include "SearchCore.h"
#include "WasteShare.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The columns of the tsv and csv lines, the paths last; a folder's line leaves the pair's
// columns empty and a pair's line the folder's.
constexpr std::array<std::string_view, 15> kColumns = {
    "kind",        "wasted_bytes", "own_wasted_bytes",   "duplicates",
    "bytes",       "files",        "shared_bytes",       "shared_files",
    "other_bytes", "other_files",  "other_shared_bytes", "other_shared_files",
    "full_copy",   "path",         "other_path"};

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// Text wider than the column comes back whole and pushes the line out. The comparison comes first
// because the unsigned subtraction would wrap: 7 characters in a width of 6 would ask for a huge
// padding.
std::string RightAligned(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// One tsv or csv line of the fields, in the columns' order.
std::string Line(const std::array<std::string, kColumns.size()>& fields, RecordFormat format) {
    const bool csv = format == RecordFormat::Csv;
    std::string line;
    for (std::size_t c = 0; c < fields.size(); ++c) {
        if (c > 0)
            line += csv ? ',' : '\t';
        // The last two of the 15 columns, 13 and 14, hold paths, which may contain separators or
        // line breaks. The other fields are numbers, fixed words or empty, and go out as they are.
        const bool path = c >= fields.size() - 2;
        line += !path ? fields[c] : csv ? CsvField(fields[c]) : EscapeForLine(fields[c]);
    }
    line += csv ? "\r\n" : "\n";
    return line;
}

// The values match kColumns by position alone, so a column added or moved there must be added or
// moved here and in PairFields too. The seven empty fields run from shared_bytes to full_copy, and
// the last one is other_path.
std::array<std::string, kColumns.size()> FolderFields(const CFolderFigures& figures,
                                                      std::uint32_t f) {
    const CFolderWaste& waste = figures.WasteOf(f);
    const CFolderTree::Folder& folder = figures.Tree()[f];
    return {"folder",
            Number(waste.wastedBytes),
            Number(waste.ownWastedBytes),
            Number(waste.duplicates),
            Number(folder.bytesBelow),
            Number(folder.FilesBelow()),
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            std::string(figures.PathOf(f)),
            {}};
}

// The bytes and files columns, which give a folder's totals in a folder line, give those of side a
// here; side b has the other_ columns. The three empty fields are the waste columns.
std::array<std::string, kColumns.size()> PairFields(const CFolderFigures& figures,
                                                    const CFolderPair& pair) {
    const CFolderTree::Folder& a = figures.Tree()[pair.a.folder];
    const CFolderTree::Folder& b = figures.Tree()[pair.b.folder];
    return {"pair",
            {},
            {},
            {},
            Number(a.bytesBelow),
            Number(a.FilesBelow()),
            Number(pair.a.sharedBytes),
            Number(pair.a.sharedFiles),
            Number(b.bytesBelow),
            Number(b.FilesBelow()),
            Number(pair.b.sharedBytes),
            Number(pair.b.sharedFiles),
            pair.fullCopy ? "yes" : "no",
            std::string(figures.PathOf(pair.a.folder)),
            std::string(figures.PathOf(pair.b.folder))};
}

void WriteLines(const CFolderFigures& figures, RecordFormat format, CFileOutput& out) {
    // Only csv gets a header line; a tsv reader has to know the column order and tell the lines
    // apart by their first field.
    if (format == RecordFormat::Csv) {
        std::string header;
        // The header is empty only before the first name, so each later name gets a comma in front
        // and none is left at the end.
        for (const std::string_view column : kColumns)
            header.append(header.empty() ? "" : ",").append(column);
        out.Write(header + "\r\n");
    }
    for (const std::uint32_t f : figures.Ranked())
        out.Write(Line(FolderFields(figures, f), format));
    for (const CFolderPair& pair : figures.Pairs())
        out.Write(Line(PairFields(figures, pair), format));
}

void WriteText(const CFolderFigures& figures, CFileOutput& out) {
    const std::vector<std::uint32_t>& ranked = figures.Ranked();
    std::size_t wastedWidth = 6, duplicatesWidth = 10; // the headers'
    // A first pass over the rows, since a column's width must be known before its header is
    // printed. A folder wasting 1536 bytes prints as "1.50 KB", 7 characters, and widens the first
    // column from 6 to 7.
    for (const std::uint32_t f : ranked) {
        wastedWidth = std::max(wastedWidth, FormatSize(figures.WasteOf(f).wastedBytes).size());
        duplicatesWidth = std::max(duplicatesWidth, Number(figures.WasteOf(f).duplicates).size());
    }
    out.Write("Folders holding wasted space (" + Number(std::int64_t(ranked.size())) +
              "), the most first:\n");
    out.Write(RightAligned("WASTED", wastedWidth) + "  SHARE  " +
              RightAligned("DUPLICATES", duplicatesWidth) + "  FOLDER\n");
    for (const std::uint32_t f : ranked) {
        const CFolderWaste& waste = figures.WasteOf(f);
        // The share is set against all bytes below the folder, not just its own files, as
        // wastedBytes is printed here rather than ownWastedBytes. Its width of 5 is that of the
        // SHARE heading.
        out.Write(RightAligned(FormatSize(waste.wastedBytes), wastedWidth) + "  " +
                  RightAligned(WasteShareText(waste.wastedBytes, figures.Tree()[f].bytesBelow), 5) +
                  "  " + RightAligned(Number(waste.duplicates), duplicatesWidth) + "  " +
                  EscapeForLine(figures.PathOf(f)) + "\n");
    }

    const std::vector<CFolderPair>& pairs = figures.Pairs();
    std::size_t sharedWidth = 6, filesWidth = 5;
    // Both widths are measured on side b because the rows below print side b's figures; changing
    // the side in one place means changing it in the other.
    for (const CFolderPair& pair : pairs) {
        sharedWidth = std::max(sharedWidth, FormatSize(pair.b.sharedBytes).size());
        filesWidth = std::max(filesWidth, Number(pair.b.sharedFiles).size());
    }
    out.Write("\nPairs of folders that copy each other (" + Number(std::int64_t(pairs.size())) +
              ", " + Number(std::int64_t(figures.FullCopies())) +
              " of them full copies), the most shared first:\n");
    // COPY is followed by five spaces to fill 9 characters: the 7 of "partial" or the padded "full
    // ", and the gap of 2.
    out.Write(RightAligned("SHARED", sharedWidth) + "  " + RightAligned("FILES", filesWidth) +
              "  COPY     FOLDER  <=>  OTHER FOLDER\n");
    for (const CFolderPair& pair : pairs)
        out.Write(RightAligned(FormatSize(pair.b.sharedBytes), sharedWidth) + "  " +
                  RightAligned(Number(pair.b.sharedFiles), filesWidth) + "  " +
                  (pair.fullCopy ? "full   " : "partial") + "  " +
                  EscapeForLine(figures.PathOf(pair.a.folder)) + "  <=>  " +
                  EscapeForLine(figures.PathOf(pair.b.folder)) + "\n");
}

void WriteJson(const CSearchCore& core, const CFolderFigures& figures, CFileOutput& out) {
    std::string line;
    // Puts its comma in front, so the object in line must already have a member: the path,
    // full_copy or the summary's folders count is appended by hand before the first call.
    const auto field = [&line](std::string_view name, std::int64_t value) {
        line.append(", \"").append(name).append("\": ").append(Number(value));
    };
    out.Write("{\n\"folders\": [");
    for (std::size_t at = 0; at < figures.Ranked().size(); ++at) {
        const std::uint32_t f = figures.Ranked()[at];
        const CFolderWaste& waste = figures.WasteOf(f);
        // Starts the string afresh, keeping its storage, and carries the separator from the entry
        // before. No entry ends in a comma or a line break, so the last one needs no special case.
        line.assign(at == 0 ? "\n" : ",\n");
        line.append("{\"path\": ").append(JsonString(figures.PathOf(f)));
        field("wasted_bytes", waste.wastedBytes);
        field("own_wasted_bytes", waste.ownWastedBytes);
        field("duplicates", waste.duplicates);
        field("bytes", figures.Tree()[f].bytesBelow);
        field("files", figures.Tree()[f].FilesBelow());
        out.Write(line.append("}"));
    }
    // With no folders the bracket closes at once, giving "[]"; otherwise it goes on a line of its
    // own after the last entry.
    out.Write(figures.Ranked().empty() ? "],\n\"pairs\": [" : "\n],\n\"pairs\": [");
    for (std::size_t at = 0; at < figures.Pairs().size(); ++at) {
        const CFolderPair& pair = figures.Pairs()[at];
        const CFolderTree::Folder& a = figures.Tree()[pair.a.folder];
        const CFolderTree::Folder& b = figures.Tree()[pair.b.folder];
        line.assign(at == 0 ? "\n" : ",\n");
        line.append("{\"folder\": ").append(JsonString(figures.PathOf(pair.a.folder)));
        line.append(", \"other_folder\": ").append(JsonString(figures.PathOf(pair.b.folder)));
        line.append(", \"full_copy\": ").append(pair.fullCopy ? "true" : "false");
        // Both sides' shares are given, as they can differ: two copies below one folder may match
        // a single file below the other.
        field("shared_bytes", pair.a.sharedBytes);
        field("shared_files", pair.a.sharedFiles);
        field("bytes", a.bytesBelow);
        field("files", a.FilesBelow());
        field("other_shared_bytes", pair.b.sharedBytes);
        field("other_shared_files", pair.b.sharedFiles);
        field("other_bytes", b.bytesBelow);
        field("other_files", b.FilesBelow());
        out.Write(line.append("}"));
    }
    out.Write(figures.Pairs().empty() ? "],\n" : "\n],\n");
    line.assign("\"summary\": {\"folders\": ")
        .append(Number(std::int64_t(figures.Ranked().size())));
    field("pairs", std::int64_t(figures.Pairs().size()));
    field("full_copies", std::int64_t(figures.FullCopies()));
    // The wasted bytes come from the figures, while the three counts after them come from the core
    // and cover the whole run, not just the folders listed.
    field("wasted_bytes", figures.WastedBytes());
    field("duplicate_files", core.m_nDuplicates);
    field("total_files", core.m_nFilesFound);
    field("total_directories", core.m_nDirsFound);
    out.Write(line.append("}\n}\n"));
}

} // namespace

bool WriteFolderReport(const CSearchCore& core, const CFolderFigures& figures, RecordFormat format,
                       std::FILE* file) {
    CFileOutput out(file);
    switch (format) {
    case RecordFormat::Text:
        WriteText(figures, out);
        break;
    case RecordFormat::Tsv:
    case RecordFormat::Csv:
        WriteLines(figures, format, out);
        break;
    case RecordFormat::Json:
        WriteJson(core, figures, out);
        break;
    // Writes nothing, so the result is just the state of an output that was never written to.
    case RecordFormat::Null:
        break;
    }
    // The writers do not look at single writes, so a failure shows only here, after they have gone
    // through every row.
    return out.Ok();
}
