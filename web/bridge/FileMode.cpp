// The module's file system starts with a umask that withholds every
// permission, so a file the one save routine writes could not be read back;
// the page's process takes the mask a desktop session usually has.
#include <sys/stat.h>

namespace {
[[maybe_unused]] const mode_t g_PreviousMask = ::umask(022);
} // namespace
