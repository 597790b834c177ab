// GIO takes the path as bytes, so names that are not UTF-8 are trashed too, and it writes the
// .trashinfo entry that lets a file manager put the file back.
#include "Trash.h"

#include <gio/gio.h>

bool MoveToTrash(const std::string& path, std::string& reason) {
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    const bool trashed = g_file_trash(file, nullptr, &error) != FALSE;
    if (!trashed)
        reason = error ? error->message : "could not be moved to the trash";
    if (error)
        g_error_free(error);
    g_object_unref(file);
    return trashed;
}
