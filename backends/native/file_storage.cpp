// File-backed key-value stores: one JSON file per store, replaced atomically on every write-out.
#include "backends/native/file_storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

namespace native {

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string reason() {
  return std::strerror(errno);
}

bool readWhole(const std::string& path, std::string& out, int& err) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  char buf[4096];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

class FileStore : public pf::MapStore {
 public:
  FileStore(std::string dir, std::string name, std::map<std::string, std::string> values, bool writable)
      : MapStore(std::move(values)), dir_(std::move(dir)), name_(std::move(name)), writable_(writable) {}

  bool flush() override {
    if (!writable_) return false;
    if (!makeDirectories(dir_, nullptr)) return false;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) j[k] = v;
    std::string text = j.dump(2) + "\n";
    std::string target = dir_ + "/" + name_ + ".json";
    std::string tmp = dir_ + "/." + name_ + ".json.XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
      ::unlink(tmp.c_str());
      return false;
    }
    // The rename itself reaches the disk with the folder's own sync.
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
    return true;
  }

 private:
  std::string dir_, name_;
  bool writable_;
};

}  // namespace

std::string dataDirectory(const std::string& option) {
  if (!option.empty()) return option;
  if (std::string d = env("ROOMESCAPE_DATA_DIR"); !d.empty()) return d;
  // The XDG base-directory rules ignore relative values.
  if (std::string x = env("XDG_DATA_HOME"); !x.empty() && x[0] == '/') return x + "/roomescape";
  std::string home = env("HOME");
  if (home.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  if (home.empty()) return "";
  return home + "/.local/share/roomescape";
}

bool makeDirectories(const std::string& dir, std::string* error) {
  if (dir.empty()) {
    if (error) *error = "no data folder";
    return false;
  }
  std::string path;
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = dir.find('/', pos + 1);
    path = dir.substr(0, pos);
    if (path.empty()) continue;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
      if (error) *error = "cannot create " + path + ": " + reason();
      return false;
    }
  }
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (error) *error = dir + " is not a folder";
    return false;
  }
  return true;
}

bool FileStorage::validName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

std::unique_ptr<pf::SharedStore> FileStorage::open(const std::string& name, std::string* diagnostic) {
  if (!validName(name)) {
    if (diagnostic) *diagnostic = "storage: refused store name '" + name + "'";
    return std::make_unique<FileStore>(dir_, name, std::map<std::string, std::string>{}, false);
  }
  if (dir_.empty()) {
    if (diagnostic) *diagnostic = "storage: no data folder; '" + name + "' lasts for this run only";
    return std::make_unique<FileStore>(dir_, name, std::map<std::string, std::string>{}, false);
  }
  std::string path = dir_ + "/" + name + ".json";
  std::map<std::string, std::string> values;
  std::string text;
  int err = 0;
  if (!readWhole(path, text, err)) {
    // A store never written yet is simply empty; anything else is worth a line.
    if (err != ENOENT && diagnostic) *diagnostic = "storage: cannot read " + path + ": " + std::strerror(err);
    return std::make_unique<FileStore>(dir_, name, std::move(values), true);
  }
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (diagnostic) *diagnostic = "storage: " + path + " is damaged; starting with an empty store";
    return std::make_unique<FileStore>(dir_, name, std::move(values), true);
  }
  for (const auto& [k, v] : j.items()) values[k] = v.is_string() ? v.get<std::string>() : v.dump();
  return std::make_unique<FileStore>(dir_, name, std::move(values), true);
}

}  // namespace native
