// Opens URLs with xdg-open. The URL is checked first and passed as one argument of a
// spawned process, never through a shell, so page text cannot become a command.

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string_view>
#include <thread>

#include "util/Paths.h"

extern char** environ;

namespace util {

namespace {

bool hasPrefix(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    if (c != prefix[i]) {
      return false;
    }
  }
  return true;
}

// An absolute URL of a scheme a browser or mail client opens, in printable ASCII.
bool isLaunchableUrl(std::string_view url) {
  for (char c : url) {
    if (c <= ' ' || c >= 0x7F) {
      return false;
    }
  }
  for (std::string_view hierarchical : {"http://", "https://", "file://"}) {
    if (hasPrefix(url, hierarchical)) {
      std::string_view rest = url.substr(hierarchical.size());
      // http(s) needs a host; file URLs may leave it empty ("file:///path").
      return hierarchical == "file://" ? !rest.empty() && rest.find('/') != std::string_view::npos
                                       : !rest.empty() && rest[0] != '/';
    }
  }
  return hasPrefix(url, "mailto:") && url.size() > std::strlen("mailto:");
}

}  // namespace

bool launch_browser(const char* url) {
  if (!url || !isLaunchableUrl(url)) {
    return false;
  }
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(url), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
    return false;
  }
  // Reap the handler whenever it ends, so it leaves no zombie in the host.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace util
