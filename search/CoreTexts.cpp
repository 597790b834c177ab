#include "CoreTexts.h"

#include "FormatSize.h"

#include <charconv>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>
#include <system_error>

namespace {

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Printf(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return std::string(text, static_cast<std::size_t>(length));
}

void AppendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

std::string ActionDone(const char* what, std::int64_t done, std::int64_t wastedBytes,
                       std::int64_t unaccessible) {
    return Printf("%s: %" PRId64 ", Wasted Space: %s, Unaccessable Files: %" PRId64, what, done,
                  FormatSize(wastedBytes).c_str(), unaccessible);
}

} // namespace

std::string StatusReady() {
    return "Ready";
}

std::string StatusNoSearchPath() {
    return "You must add a search path.";
}

void FormatStatusFound(std::string& out, std::int64_t files, std::int64_t dirs, bool running) {
    out.assign(" Found ");
    AppendNumber(out, files);
    out.append(" files in ");
    AppendNumber(out, dirs);
    out.append(running ? " directories..." : " directories");
}

std::string StatusFoundRunning(std::int64_t files, std::int64_t dirs) {
    std::string text;
    FormatStatusFound(text, files, dirs, true);
    return text;
}

std::string StatusFoundDone(std::int64_t files, std::int64_t dirs) {
    std::string text;
    FormatStatusFound(text, files, dirs, false);
    return text;
}

std::string StatusReadingSizes() {
    return " Reading File Sizes...";
}

void FormatStatusReadingSizeOf(std::string& out, std::uint32_t fileNumber, std::int64_t files) {
    out.assign(" Reading File Sizes: File ");
    AppendNumber(out, fileNumber);
    out.append(" of ");
    AppendNumber(out, files);
}

std::string StatusReadingSizeOf(std::uint32_t fileNumber, std::int64_t files) {
    std::string text;
    FormatStatusReadingSizeOf(text, fileNumber, files);
    return text;
}

void FormatStatusSearching(std::string& out, std::uint32_t fileNumber, std::int64_t files) {
    out.assign(" Searching For Duplicates: ");
    AppendNumber(out, fileNumber);
    out.append(" of ");
    AppendNumber(out, files);
}

std::string StatusSearching(std::uint32_t fileNumber, std::int64_t files) {
    std::string text;
    FormatStatusSearching(text, fileNumber, files);
    return text;
}

std::string StatusSummary(std::int64_t duplicates, std::int64_t wastedBytes,
                          std::int64_t unaccessible, std::int64_t files, std::int64_t dirs) {
    return Printf(" Duplicate Files: %" PRId64 ", Wasted Space: %s, Unaccessable: %" PRId64
                  ", Total Files: %" PRId64 ", Total Directories: %" PRId64,
                  duplicates, FormatSize(wastedBytes).c_str(), unaccessible, files, dirs);
}

std::string StatusSummaryWithEmpty(std::int64_t duplicates, std::int64_t wastedBytes,
                                   std::int64_t emptyFiles, std::int64_t unaccessible,
                                   std::int64_t files, std::int64_t dirs) {
    return Printf(
        " Duplicate Files: %" PRId64 ", Wasted Space: %s, Empty Files: %" PRId64
        ", Unaccessable: %" PRId64 ", Total Files: %" PRId64 ", Total Directories: %" PRId64,
        duplicates, FormatSize(wastedBytes).c_str(), emptyFiles, unaccessible, files, dirs);
}

std::string StatusDuplicatesDeleted(std::int64_t deleted, std::int64_t wastedBytes,
                                    std::int64_t unaccessible) {
    return Printf("Duplicates Deleted: %" PRId64 ", Wasted Space: %s, Unaccessable Files: %" PRId64,
                  deleted, FormatSize(wastedBytes).c_str(), unaccessible);
}

std::string StatusOriginalsDeleted(std::int64_t deleted, std::int64_t wastedBytes) {
    return Printf("Orginal Files Deleted: %" PRId64 ", Wasted Space: %s", deleted,
                  FormatSize(wastedBytes).c_str());
}

std::string StatusDeletingFile(std::int64_t number, std::int64_t total) {
    return Printf("Deleting File %" PRId64 " of %" PRId64, number, total);
}

std::string StatusFreeingFile(std::string_view working, std::int64_t number, std::int64_t total) {
    return std::string(working) + Printf(" File %" PRId64 " of %" PRId64, number, total);
}

std::string StatusDeleteAllDone(std::int64_t deleted, std::int64_t wastedBytes,
                                std::int64_t unaccessible) {
    return Printf("Duplicates Deleted: %" PRId64 ", Wasted Space: %s Unaccessable Files: %" PRId64,
                  deleted, FormatSize(wastedBytes).c_str(), unaccessible);
}

std::string StatusMovedToTrash(std::int64_t done, std::int64_t wastedBytes,
                               std::int64_t unaccessible) {
    return ActionDone("Duplicates Moved To Trash", done, wastedBytes, unaccessible);
}

std::string StatusDuplicatesLinked(std::int64_t done, std::int64_t wastedBytes,
                                   std::int64_t unaccessible) {
    return ActionDone("Duplicates Linked", done, wastedBytes, unaccessible);
}

std::string StatusDuplicatesCloned(std::int64_t done, std::int64_t wastedBytes,
                                   std::int64_t unaccessible) {
    return ActionDone("Duplicates Cloned", done, wastedBytes, unaccessible);
}

std::string NoOriginalEmptyFile() {
    return "No Original (Empty File)";
}

std::string OverlapMessage(std::string_view storedPath) {
    std::string message = "Cannot Add Search Path Because It Overlaps With Another Added Path.\n\n"
                          "Already Added Path Is...\n";
    message += storedPath;
    return message;
}

std::string FailureCause() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "not enough memory";
    } catch (const std::length_error&) {
        // A list asked to grow past what can be addressed.
        return "not enough memory";
    } catch (const std::system_error& e) {
        if (e.code() == std::errc::resource_unavailable_try_again)
            return "a thread could not be started";
        return std::string("an unexpected error (") + e.what() + ")";
    } catch (const std::exception& e) {
        return std::string("an unexpected error (") + e.what() + ")";
    } catch (...) {
        return "an unexpected error";
    }
}

std::string RunFailedText(RunKind kind) {
    return (kind == RunKind::Search      ? "The search stopped: "
            : kind == RunKind::DeleteAll ? "Deleting stopped: "
            : kind == RunKind::Freeing   ? "Freeing stopped: "
                                         : "Reading the results stopped: ") +
           FailureCause() + ".";
}
