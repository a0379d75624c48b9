#pragma once
// Paths, files and the places the system keeps them. Returned strings are new, from the
// C allocator, freed by the caller with free(); null means failure. Paths are UTF-8.
// Stateless apart from the module registry; callable from any thread but the audio thread.

namespace util {

// These three refuse a null path with a warning: null, or false.
// The last component; null when the path is empty or ends with "/".
char* get_file_part(const char* path);
// The directory part, ending with "/" ("./" for a bare name); the path itself when it is
// empty or already ends with "/".
char* get_path_part(const char* path);
// True unless the path starts with "/" (so the empty path is relative).
bool is_path_relative(const char* path);

// Records that the module (shared object) containing `addressInModule` is the bundle
// with this identifier; the plug-in calls it once when it is loaded.
void register_module(const char* bundleIdentifier, const void* addressInModule);
// The bundle directory (".../<Name>.vst3", no trailing "/") of a registered module that
// sits at <Name>.vst3/Contents/<arch>-linux/<Name>.so; null otherwise.
char* get_module_file_name(const char* bundleIdentifier);

// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share), ending with "/".
char* get_user_application_data_path();
// That folder + product + "/"; `vendor` is not part of it. With `create` the folder (and
// any missing folder above it) is created, and null is returned when that fails.
char* get_user_application_data_path(const char* vendor, const char* product, bool create);

// Creates one directory; true also when it exists already as a directory.
bool create_directory(const char* path);

// Reads a whole regular file into a new zero-padded buffer (not NUL-terminated; free()
// it). The out-arguments are untouched on failure.
bool get_file_contents(const char* path, void** data, long* size);

// Creates a new empty file, readable and writable by this user only, in $TMPDIR (else
// /tmp) and returns its path. Creating it, rather than only naming it, means no other
// process can claim the name between this call and the caller's open.
char* get_temp_file_name();

// The file of the installed font whose family or full name is `fontName` (no
// substitutes); null when there is none.
char* get_font_path(const char* fontName);

// Opens an absolute http, https, mailto or file URL with the desktop's handler, passing
// it as one argument without a shell. False for any other text or when it cannot start.
bool launch_browser(const char* url);

}  // namespace util
