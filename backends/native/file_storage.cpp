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
  // `writable`: the store has a file at all (a refused name or no data folder has none).
  // `mayWriteBack`: false when the file is there but could not be read, so it must not be replaced.
  FileStore(std::string dir, std::string name, std::map<std::string, std::string> values, bool writable,
            bool mayWriteBack)
      : MapStore(std::move(values), mayWriteBack), dir_(std::move(dir)), name_(std::move(name)), writable_(writable) {}

  bool flush() override {
    if (!writable_ || !mayWriteBack_) return false;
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

StoreFile readStoreFile(const std::string& path) {
  StoreFile f;
  f.status = StoreFile::Status::Unreadable;
  // Non-blocking, so that a FIFO (or a device) in the file's place cannot hold the start; what was
  // opened is then checked, not the path, so nothing can be swapped in between.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) f.status = StoreFile::Status::Missing;
    f.why = reason();
    return f;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    f.why = reason();
  } else if (!S_ISREG(st.st_mode)) {
    f.why = "not a regular file";
  } else if (static_cast<unsigned long long>(st.st_size) > kMaxStoreFileBytes) {
    f.status = StoreFile::Status::TooLarge;
  } else {
    // One byte more than the bound tells a file that grew since fstat.
    std::string text(kMaxStoreFileBytes + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
      ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        f.why = reason();
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    if (f.why.empty() && got > kMaxStoreFileBytes) {
      f.status = StoreFile::Status::TooLarge;
    } else if (f.why.empty()) {
      text.resize(got);
      f.text = std::move(text);
      f.status = StoreFile::Status::Read;
    }
  }
  ::close(fd);
  return f;
}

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
    return std::make_unique<FileStore>(dir_, name, std::map<std::string, std::string>{}, false, true);
  }
  if (dir_.empty()) {
    if (diagnostic) *diagnostic = "storage: no data folder; '" + name + "' lasts for this run only";
    return std::make_unique<FileStore>(dir_, name, std::map<std::string, std::string>{}, false, true);
  }
  std::string path = dir_ + "/" + name + ".json";
  std::map<std::string, std::string> values;
  StoreFile f = read_(path);
  switch (f.status) {
    case StoreFile::Status::Missing:  // a store never written yet is simply empty
      return std::make_unique<FileStore>(dir_, name, std::move(values), true, true);
    case StoreFile::Status::Unreadable:
      // Whatever it holds was never seen, so it is kept: this run goes on with an empty store.
      if (diagnostic) *diagnostic = "storage: cannot read " + path + ": " + f.why;
      return std::make_unique<FileStore>(dir_, name, std::move(values), true, false);
    case StoreFile::Status::TooLarge:
      if (diagnostic)
        *diagnostic = "storage: " + path + " is larger than " + std::to_string(kMaxStoreFileBytes) +
                      " bytes, so damaged; starting with an empty store";
      return std::make_unique<FileStore>(dir_, name, std::move(values), true, true);
    case StoreFile::Status::Read:
      break;
  }
  // Checked before parsing: the parser's own recursion must never meet hostile nesting.
  nlohmann::json j = pf::jsonNestingWithin(f.text, pf::kStoreNestingLimit)
                         ? nlohmann::json::parse(f.text, nullptr, false)
                         : nlohmann::json(nlohmann::json::value_t::discarded);
  if (j.is_discarded() || !j.is_object()) {
    if (diagnostic) *diagnostic = "storage: " + path + " is damaged; starting with an empty store";
    return std::make_unique<FileStore>(dir_, name, std::move(values), true, true);
  }
  for (const auto& [k, v] : j.items()) values[k] = v.is_string() ? v.get<std::string>() : v.dump();
  return std::make_unique<FileStore>(dir_, name, std::move(values), true, true);
}

}  // namespace native
