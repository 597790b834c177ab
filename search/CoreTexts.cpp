/*
 * Turns counts, sizes, paths and caught exceptions into the status lines and messages of the core.
 * A TextId selects a template, Text looks it up in the translated catalogue or else in the English
 * table, and Fill puts the arguments in place of its numbered marks. TranslateCoreTexts may swap
 * the catalogue while other threads format texts: it publishes a finished one through an atomic
 * pointer and keeps the older ones alive. The failure texts read the exception being handled, so
 * they must be called from a catch block.
 */
#include "CoreTexts.h"

#include "FormatSize.h"

#include "Translatable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <exception>
#include <list>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>

namespace {

// Every text the core formats, as the window may show it: English here, with %1, %2... where
// the numbers and names go, so that a translation may put them in another order.
enum TextId : int {
    // These values index both kEnglish and the catalogues, so the order here must be the order of
    // the texts there.
    kReady,
    kNoSearchPath,
    kFoundRunning,
    kFoundDone,
    kReadingSizes,
    kReadingSizeOf,
    kSearching,
    kSummary,
    kSummaryWithEmpty,
    kDuplicatesDeleted,
    kOriginalsDeleted,
    kDeletingFile,
    kTrashingFile,
    kLinkingFile,
    kCloningFile,
    kDeleteAllDone,
    kMovedToTrash,
    kLinked,
    kCloned,
    kOverlap,
    kSearchStopped,
    kDeletingStopped,
    kFreeingStopped,
    kReadingStopped,
    kNoMemory,
    kNoThread,
    kUnexpectedWithWhat,
    kUnexpected,
    kBytesRead,
    kBytesReadSeconds,
    kBytesReadMinutes,
    kBytesReadHours,
    // Stays last: it is the number of texts and sizes both tables.
    kTextCount
};

// The array's size is fixed by kTextCount, so a text left out still compiles: those after it move
// up by one and the last entry becomes a null pointer, which Text must not be given.
constexpr const char* kEnglish[kTextCount] = {
    TRANSLATABLE("Core", "Ready"),
    TRANSLATABLE("Core", "You must add a search path."),
    TRANSLATABLE("Core", " Found %1 files in %2 directories..."),
    TRANSLATABLE("Core", " Found %1 files in %2 directories"),
    TRANSLATABLE("Core", " Reading File Sizes..."),
    TRANSLATABLE("Core", " Reading File Sizes: File %1 of %2"),
    TRANSLATABLE("Core", " Searching For Duplicates: %1 of %2"),
    TRANSLATABLE("Core", " Duplicate Files: %1, Wasted Space: %2, Unaccessable: %3, Total Files: "
                         "%4, Total Directories: %5"),
    TRANSLATABLE("Core", " Duplicate Files: %1, Wasted Space: %2, Empty Files: %3, Unaccessable: "
                         "%4, Total Files: %5, Total Directories: %6"),
    TRANSLATABLE("Core", "Duplicates Deleted: %1, Wasted Space: %2, Unaccessable Files: %3"),
    TRANSLATABLE("Core", "Orginal Files Deleted: %1, Wasted Space: %2"),
    TRANSLATABLE("Core", "Deleting File %1 of %2"),
    TRANSLATABLE("Core", "Trashing File %1 of %2"),
    TRANSLATABLE("Core", "Linking File %1 of %2"),
    TRANSLATABLE("Core", "Cloning File %1 of %2"),
    // No comma after the wasted space, unlike the selected duplicates' text.
    TRANSLATABLE("Core", "Duplicates Deleted: %1, Wasted Space: %2 Unaccessable Files: %3"),
    TRANSLATABLE("Core", "Duplicates Moved To Trash: %1, Wasted Space: %2, Unaccessable Files: %3"),
    TRANSLATABLE("Core", "Duplicates Linked: %1, Wasted Space: %2, Unaccessable Files: %3"),
    TRANSLATABLE("Core", "Duplicates Cloned: %1, Wasted Space: %2, Unaccessable Files: %3"),
    TRANSLATABLE("Core", "Cannot Add Search Path Because It Overlaps With Another Added Path.\n\n"
                         "Already Added Path Is...\n%1"),
    TRANSLATABLE("Core", "The search stopped: %1."),
    TRANSLATABLE("Core", "Deleting stopped: %1."),
    TRANSLATABLE("Core", "Freeing stopped: %1."),
    TRANSLATABLE("Core", "Reading the results stopped: %1."),
    TRANSLATABLE("Core", "not enough memory"),
    TRANSLATABLE("Core", "a thread could not be started"),
    TRANSLATABLE("Core", "an unexpected error (%1)"),
    TRANSLATABLE("Core", "an unexpected error"),
    TRANSLATABLE("Core", "%1 of %2 read"),
    TRANSLATABLE("Core", "%1 of %2 read, about %3 s left"),
    TRANSLATABLE("Core", "%1 of %2 read, about %3 min left"),
    TRANSLATABLE("Core", "%1 of %2 read, about %3 h %4 min left"),
};

using Catalogue = std::array<std::string, kTextCount>;

// The catalogue in use: none while the texts are English. A catalogue, once in use, stays
// alive to the end, so a thread that read its pointer before the next one came may go on.
std::atomic<const Catalogue*> g_catalogue{nullptr};
std::mutex g_cataloguesMutex;
// A list, because adding to it never moves the catalogues already there, to which g_catalogue and
// the views returned by Text may point. Entries are added under the mutex and not removed.
std::list<Catalogue> g_catalogues;

std::string_view Text(TextId id) {
    // Pairs with the release store in TranslateCoreTexts: whoever sees the new pointer also sees
    // its strings complete. Readers take no lock.
    const Catalogue* catalogue = g_catalogue.load(std::memory_order_acquire);
    return catalogue ? std::string_view((*catalogue)[id]) : std::string_view(kEnglish[id]);
}

// The text with %1 to %9 replaced by the arguments, into a reused string.
void Fill(std::string& out, TextId id, std::initializer_list<std::string_view> args) {
    const std::string_view text = Text(id);
    // Keeps the string's capacity, so a caller that formats progress again and again into one
    // string seldom allocates.
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The mark's index: '1' gives 0. A character below '1' gives a negative difference that
        // wraps to a huge unsigned value, and the last character of the text gets args.size(), so
        // neither passes the test below. With two arguments %2 gives 1 and is replaced, while %3
        // gives 2 and is copied as it stands.
        const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && n < args.size()) {
            // The argument is appended without being scanned, so a path that itself contains %1
            // comes out unchanged.
            out.append(args.begin()[n]);
            ++i;
        } else {
            out += text[i];
        }
    }
}

std::string Filled(TextId id, std::initializer_list<std::string_view> args) {
    std::string out;
    Fill(out, id, args);
    return out;
}

// A number as C writes it, whatever the locale.
class Number {
public:
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room in 24.
    explicit Number(std::int64_t value)
        : m_end(std::to_chars(m_digits, m_digits + sizeof m_digits, value).ptr) {}
    // The view points into this object. In a call such as Filled(id, {Number(n)}) the temporary
    // lives until the whole expression ends, by which time the digits have been copied; a view
    // kept longer would dangle.
    operator std::string_view() const { return {m_digits, std::size_t(m_end - m_digits)}; }

private:
    char m_digits[24];
    // Points into this object's own m_digits, so a copied Number would still refer to the digits
    // of the first.
    char* m_end;
};

std::string Counts(TextId id, std::int64_t number, std::int64_t total) {
    return Filled(id, {Number(number), Number(total)});
}

// For the texts that take a count, a size and the unaccessible files, in this order, as %1, %2 and
// %3.
std::string Done(TextId id, std::int64_t done, std::int64_t wastedBytes,
                 std::int64_t unaccessible) {
    return Filled(id, {Number(done), FormatSize(wastedBytes), Number(unaccessible)});
}

} // namespace

// Translates the whole table before taking the lock, so translate may be slow without holding it,
// and if it throws, the catalogue in use stays in use. Each call adds another catalogue.
void TranslateCoreTexts(const std::function<std::string(const char* english)>& translate) {
    Catalogue catalogue;
    for (int id = 0; id < kTextCount; ++id)
        catalogue[std::size_t(id)] = translate(kEnglish[id]);
    const std::lock_guard lock(g_cataloguesMutex);
    // The pointer is stored only after the catalogue has its final place in the list; release
    // order makes its strings visible to a thread that loads the pointer.
    g_catalogue.store(&g_catalogues.emplace_back(std::move(catalogue)), std::memory_order_release);
}

std::string StatusReady() {
    return std::string(Text(kReady));
}

std::string StatusNoSearchPath() {
    return std::string(Text(kNoSearchPath));
}

// Writes into the caller's string, for counts shown repeatedly; the two functions below return a
// new string instead.
void FormatStatusFound(std::string& out, std::int64_t files, std::int64_t dirs, bool running) {
    Fill(out, running ? kFoundRunning : kFoundDone, {Number(files), Number(dirs)});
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
    return std::string(Text(kReadingSizes));
}

void FormatStatusReadingSizeOf(std::string& out, std::uint32_t fileNumber, std::int64_t files) {
    Fill(out, kReadingSizeOf, {Number(fileNumber), Number(files)});
}

std::string StatusReadingSizeOf(std::uint32_t fileNumber, std::int64_t files) {
    std::string text;
    FormatStatusReadingSizeOf(text, fileNumber, files);
    return text;
}

void FormatStatusSearching(std::string& out, std::uint32_t fileNumber, std::int64_t files) {
    Fill(out, kSearching, {Number(fileNumber), Number(files)});
}

std::string StatusBytesRead(std::int64_t read, std::int64_t toRead,
                            std::optional<std::int64_t> secondsLeft) {
    const std::string done = FormatSize(read), total = FormatSize(toRead);
    if (!secondsLeft)
        return Filled(kBytesRead, {done, total});
    // An estimate of zero or less counts as one second, so the text never says that 0 s are left.
    const std::int64_t seconds = std::max<std::int64_t>(*secondsLeft, 1);
    // Rounded up to a multiple of 5, so that the figure does not flicker: 1 gives 5, 55 stays 55,
    // and 56 to 59 give 60.
    if (seconds < 60)
        return Filled(kBytesReadSeconds, {done, total, Number((seconds + 4) / 5 * 5)});
    // Rounded to the nearest minute: 89 seconds give 1 and 90 give 2. The rounded value picks the
    // branch, so 3570 seconds become 60 minutes and read as 1 h 0 min, not 60 min.
    const std::int64_t minutes = (seconds + 30) / 60;
    if (minutes < 60)
        return Filled(kBytesReadMinutes, {done, total, Number(minutes)});
    // 5400 seconds are 90 minutes: 1 h 30 min.
    return Filled(kBytesReadHours, {done, total, Number(minutes / 60), Number(minutes % 60)});
}

std::string StatusSearching(std::uint32_t fileNumber, std::int64_t files) {
    std::string text;
    FormatStatusSearching(text, fileNumber, files);
    return text;
}

std::string StatusSummary(std::int64_t duplicates, std::int64_t wastedBytes,
                          std::int64_t unaccessible, std::int64_t files, std::int64_t dirs) {
    return Filled(kSummary, {Number(duplicates), FormatSize(wastedBytes), Number(unaccessible),
                             Number(files), Number(dirs)});
}

std::string StatusSummaryWithEmpty(std::int64_t duplicates, std::int64_t wastedBytes,
                                   std::int64_t emptyFiles, std::int64_t unaccessible,
                                   std::int64_t files, std::int64_t dirs) {
    return Filled(kSummaryWithEmpty,
                  {Number(duplicates), FormatSize(wastedBytes), Number(emptyFiles),
                   Number(unaccessible), Number(files), Number(dirs)});
}

std::string StatusDuplicatesDeleted(std::int64_t deleted, std::int64_t wastedBytes,
                                    std::int64_t unaccessible) {
    return Done(kDuplicatesDeleted, deleted, wastedBytes, unaccessible);
}

std::string StatusOriginalsDeleted(std::int64_t deleted, std::int64_t wastedBytes) {
    return Filled(kOriginalsDeleted, {Number(deleted), FormatSize(wastedBytes)});
}

std::string StatusDeletingFile(std::int64_t number, std::int64_t total) {
    return Counts(kDeletingFile, number, total);
}

std::string StatusTrashingFile(std::int64_t number, std::int64_t total) {
    return Counts(kTrashingFile, number, total);
}

std::string StatusLinkingFile(std::int64_t number, std::int64_t total) {
    return Counts(kLinkingFile, number, total);
}

std::string StatusCloningFile(std::int64_t number, std::int64_t total) {
    return Counts(kCloningFile, number, total);
}

std::string StatusDeleteAllDone(std::int64_t deleted, std::int64_t wastedBytes,
                                std::int64_t unaccessible) {
    return Done(kDeleteAllDone, deleted, wastedBytes, unaccessible);
}

std::string StatusMovedToTrash(std::int64_t done, std::int64_t wastedBytes,
                               std::int64_t unaccessible) {
    return Done(kMovedToTrash, done, wastedBytes, unaccessible);
}

std::string StatusDuplicatesLinked(std::int64_t done, std::int64_t wastedBytes,
                                   std::int64_t unaccessible) {
    return Done(kLinked, done, wastedBytes, unaccessible);
}

std::string StatusDuplicatesCloned(std::int64_t done, std::int64_t wastedBytes,
                                   std::int64_t unaccessible) {
    return Done(kCloned, done, wastedBytes, unaccessible);
}

// Copied from a constant and not looked up through Text, so a catalogue does not change it.
std::string NoOriginalEmptyFile() {
    return std::string(kNoOriginalEmptyFileText);
}

std::string OverlapMessage(std::string_view storedPath) {
    return Filled(kOverlap, {storedPath});
}

std::string FailureCause() {
    try {
        // Rethrows the exception being handled, to sort it by type. Outside a catch block there is
        // none, and the program would terminate.
        throw;
    } catch (const std::bad_alloc&) {
        return std::string(Text(kNoMemory));
    } catch (const std::length_error&) {
        // A list asked to grow past what can be addressed.
        return std::string(Text(kNoMemory));
    } catch (const std::system_error& e) {
        // What std::thread reports when the system cannot start another thread. Other system
        // errors are shown with their own description. This handler must precede the one for
        // std::exception, a base class that would catch them first.
        if (e.code() == std::errc::resource_unavailable_try_again)
            return std::string(Text(kNoThread));
        return Filled(kUnexpectedWithWhat, {e.what()});
    } catch (const std::exception& e) {
        // Filled copies the description into its result while the exception is still alive.
        return Filled(kUnexpectedWithWhat, {e.what()});
    } catch (...) {
        return std::string(Text(kUnexpected));
    }
}

// Call it from a catch block too, since FailureCause supplies the reason. A kind not named here
// gets the text about reading results.
std::string RunFailedText(RunKind kind) {
    return Filled(kind == RunKind::Search      ? kSearchStopped
                  : kind == RunKind::DeleteAll ? kDeletingStopped
                  : kind == RunKind::Freeing   ? kFreeingStopped
                                               : kReadingStopped,
                  {FailureCause()});
}
