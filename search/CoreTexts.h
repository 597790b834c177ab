#pragma once

#include "Translatable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Every text the core says, which the command line prints too: what the search and the
// deletions put on the status line, the texts of an empty file's record, why an action refused
// a file, why a search path is refused, and what a run that could not go on says. The
// window's own texts are in res/. Counts are signed 64-bit; file numbers during the size and
// matching passes are unsigned 32-bit, as the status line has always shown them.
//
// The texts are English. The window shows them in the user's language: the formatted ones come
// out translated once it has called TranslateCoreTexts, the fixed ones marked TRANSLATABLE it
// looks up where it shows them. The command line never translates, and neither do the machine
// formats: a record keeps its English texts.

// From now on every formatted text below is built from `translate`'s answer for its English
// text, where %1, %2... stand for the numbers and names (a translation may reorder them, and
// they are filled in as C writes numbers). Call it before a run starts, not during one.
void TranslateCoreTexts(const std::function<std::string(const char* english)>& translate);

std::string StatusReady();
std::string StatusNoSearchPath();

// " Found %I64d files in %I64d directories..." after every directory entry.
std::string StatusFoundRunning(std::int64_t files, std::int64_t dirs);
// The same without the dots, each time a folder has been read to its end.
std::string StatusFoundDone(std::int64_t files, std::int64_t dirs);
// Both of the above into a reused string, so the scan does not allocate per entry.
void FormatStatusFound(std::string& out, std::int64_t files, std::int64_t dirs, bool running);

std::string StatusReadingSizes();
std::string StatusReadingSizeOf(std::uint32_t fileNumber, std::int64_t files);
std::string StatusSearching(std::uint32_t fileNumber, std::int64_t files);
// The two above into a reused string: they follow every file of a run.
void FormatStatusReadingSizeOf(std::string& out, std::uint32_t fileNumber, std::int64_t files);
void FormatStatusSearching(std::string& out, std::uint32_t fileNumber, std::int64_t files);

// How far the matching pass has read: "1.20 GB of 3.40 GB read", then ", about 40 s left"
// once the time left is known (seconds, said in steps of 5 s, of a minute from a minute up).
std::string StatusBytesRead(std::int64_t read, std::int64_t toRead,
                            std::optional<std::int64_t> secondsLeft);

// The summary of a run; the wasted space is formatted with FormatSize.
std::string StatusSummary(std::int64_t duplicates, std::int64_t wastedBytes,
                          std::int64_t unaccessible, std::int64_t files, std::int64_t dirs);
std::string StatusSummaryWithEmpty(std::int64_t duplicates, std::int64_t wastedBytes,
                                   std::int64_t emptyFiles, std::int64_t unaccessible,
                                   std::int64_t files, std::int64_t dirs);

// After deleting the selected duplicates and empty files.
std::string StatusDuplicatesDeleted(std::int64_t deleted, std::int64_t wastedBytes,
                                    std::int64_t unaccessible);
// After deleting the selected originals.
std::string StatusOriginalsDeleted(std::int64_t deleted, std::int64_t wastedBytes);
// During Delete All.
std::string StatusDeletingFile(std::int64_t number, std::int64_t total);
// During the other freeing commands.
std::string StatusTrashingFile(std::int64_t number, std::int64_t total);
std::string StatusLinkingFile(std::int64_t number, std::int64_t total);
std::string StatusCloningFile(std::int64_t number, std::int64_t total);
// At the end of Delete All (no comma after the wasted space, unlike the selected-duplicates text).
std::string StatusDeleteAllDone(std::int64_t deleted, std::int64_t wastedBytes,
                                std::int64_t unaccessible);

// After moving, hard-linking or cloning duplicates, in the window and on the command line.
std::string StatusMovedToTrash(std::int64_t done, std::int64_t wastedBytes,
                               std::int64_t unaccessible);
std::string StatusDuplicatesLinked(std::int64_t done, std::int64_t wastedBytes,
                                   std::int64_t unaccessible);
std::string StatusDuplicatesCloned(std::int64_t done, std::int64_t wastedBytes,
                                   std::int64_t unaccessible);

// The original column of an empty file's record, always in English: the window translates it
// where it shows it.
inline constexpr std::string_view kNoOriginalEmptyFileText =
    TRANSLATABLE("Core", "No Original (Empty File)");
std::string NoOriginalEmptyFile();

// The fixed checksum and size texts of an empty file's result record, and its row's checksum.
inline constexpr std::string_view kEmptyRecordText = "0";
inline constexpr std::string_view kEmptyRowCrcText = "00000000";

// Why an action refused a file, or passed it over.
inline constexpr const char* kChangedReason = "changed since the search";
inline constexpr const char* kOtherFileSystemReason = "on another file system";
// A folder the scan passed over, staying on its search path's file system.
inline constexpr const char* kOtherFileSystemFolder = "passed over: on another file system";
inline constexpr const char* kCannotCloneReason = "the file system cannot clone files";
inline constexpr const char* kEmptyFileReason = "empty file";
inline constexpr const char* kNotDeletedReason = "could not be deleted";
inline constexpr const char* kProtectedReason = "protected";
// Why a file is not trashed, beside the system's own reasons.
inline constexpr const char* kInTrashReason = "already in a trash folder";
inline constexpr const char* kTrashElsewhereReason = "the trash is on another file system";
inline constexpr const char* kTrashNotOwnReason = "the trash folder belongs to another user";
inline constexpr const char* kTrashNotFolderReason = "the trash folder is a link or not a folder";
inline constexpr const char* kNoTopFolderReason = "the volume's top folder cannot be found";
inline constexpr const char* kCannotMakeTrashReason = "the trash folder cannot be made";

// A search path that does not exist, or overlaps one already listed.
inline constexpr std::string_view kPathMissingMessage =
    TRANSLATABLE("Core", "Path Does Not Exist Or Is Not Accessable!");
inline constexpr std::string_view kOverlapCaption = TRANSLATABLE("Core", "Cannot Add Search Path");
// The refusal of an overlapping path, naming the stored path as it was stored.
std::string OverlapMessage(std::string_view storedPath);

// An exclude pattern that could never match a name.
inline constexpr std::string_view kEmptyPatternProblem =
    TRANSLATABLE("Core", "an empty pattern matches no name");
inline constexpr std::string_view kPatternWithSlashProblem =
    TRANSLATABLE("Core", "a pattern matches one name, so it cannot hold '/'");

// What a run that could not go on says: the window shows it in an error box, the command line
// on standard error. Each text is one plain sentence naming the cause.
enum class RunKind { Search, DeleteAll, Freeing, Reading };
// The cause of the exception being handled, as the end of a sentence ("not enough memory").
// Call inside a catch block.
std::string FailureCause();
// "The search stopped: not enough memory." and the like, for the exception being handled.
// Call inside a catch block.
std::string RunFailedText(RunKind kind);
