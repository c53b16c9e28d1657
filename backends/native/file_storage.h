// Local key-value stores kept as small JSON files in the player's data folder, written atomically.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/services.h"

namespace native {

// The data folder: `option` when given, else $ROOMESCAPE_DATA_DIR, else $XDG_DATA_HOME/roomescape,
// else ~/.local/share/roomescape. Empty when none can be found (no home at all).
std::string dataDirectory(const std::string& option);

// What reading a store's file found.
struct StoreFile {
  enum class Status {
    Read,        // `text` holds the whole file
    Missing,     // no file yet
    TooLarge,    // a regular file larger than any store: not one of ours, left unread
    Unreadable,  // something is there but cannot be read; `why` says what
  };
  Status status = Status::Missing;
  std::string text;
  std::string why;
};

// A store's file is a few bytes; anything larger is not one of ours.
inline constexpr size_t kMaxStoreFileBytes = 64 * 1024;

// Reads PATH without ever waiting or reading without end: it is opened non-blocking and read only
// when the opened file is a regular file of at most kMaxStoreFileBytes. A FIFO, a device, a folder,
// no permission or an I/O error are Unreadable.
StoreFile readStoreFile(const std::string& path);

// Store NAME lives in DIR/NAME.json as one JSON object of string values. A write-out goes to a
// temporary file in the same folder, is flushed to disk and renamed over the old file, so a crash
// leaves either the old or the new contents, never a torn file.
// A damaged file (not JSON, not an object, nested too deeply, larger than any store) opens as an
// empty store with a diagnostic, and the next write-out replaces it. A file that cannot be read opens as an
// empty store with a diagnostic and mayWriteBack() false: it is never replaced, whatever it holds.
class FileStorage : public pf::Storage {
 public:
  // How a store's file is read; tests hand in failures that a real disk gives only to some users.
  using Reader = std::function<StoreFile(const std::string& path)>;
  explicit FileStorage(std::string dir, Reader read = readStoreFile) : dir_(std::move(dir)), read_(std::move(read)) {}
  std::unique_ptr<pf::SharedStore> open(const std::string& name, std::string* diagnostic) override;
  const std::string& dir() const { return dir_; }

  // Store names are plain words ([A-Za-z0-9_-], at most 64 characters), so a name can never point
  // outside the folder.
  static bool validName(const std::string& name);

 private:
  std::string dir_;
  Reader read_;
};

// Creates the folder and its missing parents (mode 0700); false with a reason when that fails.
bool makeDirectories(const std::string& dir, std::string* error);

}  // namespace native
