#include "shell_link_file.h"

#include <cstdint>
#include <cstring>

#include "disk.h"
#include "texts.h"

namespace {

// The header size followed by the shell-link class id 00021401-0000-0000-C000-000000000046.
constexpr unsigned char kHeader[] = {0x4C, 0x00, 0x00, 0x00, 0x01, 0x14, 0x02, 0x00, 0x00, 0x00,
                                     0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
constexpr size_t kHeaderSize = 0x4C;
constexpr size_t kFlagsOffset = 0x14;

enum LinkFlag : uint32_t {
  kHasTargetIdList = 0x01,
  kHasLinkInfo = 0x02,
  kHasName = 0x04,
  kHasRelativePath = 0x08,
  kIsUnicode = 0x80,
};

class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool Has(size_t offset, size_t size) const { return offset <= bytes_.size() && size <= bytes_.size() - offset; }
  uint32_t U32(size_t offset) const { return Has(offset, 4) ? Read<uint32_t>(offset) : 0; }
  uint16_t U16(size_t offset) const { return Has(offset, 2) ? Read<uint16_t>(offset) : 0; }
  // A zero-terminated string in the system code page, GBK here.
  std::wstring AnsiString(size_t offset) const {
    if (!Has(offset, 1)) return {};
    size_t end = bytes_.find('\0', offset);
    return WideFromGbk(std::string_view(bytes_).substr(offset, end == std::string::npos ? end : end - offset));
  }
  std::wstring WideString(size_t offset, size_t characters) const {
    if (!Has(offset, characters * 2)) return {};
    std::wstring text(characters, L'\0');
    for (size_t i = 0; i < characters; ++i) text[i] = static_cast<wchar_t>(U16(offset + 2 * i));
    return text;
  }
  std::wstring WideStringToZero(size_t offset) const {
    std::wstring text;
    for (; Has(offset, 2) && U16(offset) != 0; offset += 2) text += static_cast<wchar_t>(U16(offset));
    return text;
  }

 private:
  template <typename T>
  T Read(size_t offset) const {
    T value;
    std::memcpy(&value, bytes_.data() + offset, sizeof value);
    return value;
  }
  const std::string& bytes_;
};

// The local base path and the common path suffix of the LinkInfo block.
std::wstring LinkInfoPath(const Reader& reader, size_t linkInfo) {
  uint32_t headerSize = reader.U32(linkInfo + 4);
  uint32_t localBasePath = reader.U32(linkInfo + 16);
  uint32_t commonSuffix = reader.U32(linkInfo + 24);
  if (headerSize >= 0x24) {
    uint32_t localBasePathWide = reader.U32(linkInfo + 28);
    uint32_t commonSuffixWide = reader.U32(linkInfo + 32);
    if (localBasePathWide != 0)
      return reader.WideStringToZero(linkInfo + localBasePathWide) +
             (commonSuffixWide ? reader.WideStringToZero(linkInfo + commonSuffixWide) : L"");
  }
  if (localBasePath == 0) return {};
  return reader.AnsiString(linkInfo + localBasePath) + (commonSuffix ? reader.AnsiString(linkInfo + commonSuffix) : L"");
}

}  // namespace

std::optional<LinkFile> ParseLink(const std::wstring& path) {
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  LinkFile link{bytes->size() >= kHeaderSize && std::memcmp(bytes->data(), kHeader, sizeof kHeader) == 0, L""};
  if (!link.hasShellLinkHeader) return link;

  Reader reader(*bytes);
  uint32_t flags = reader.U32(kFlagsOffset);
  size_t offset = kHeaderSize;
  if (flags & kHasTargetIdList) offset += 2 + reader.U16(offset);
  if (flags & kHasLinkInfo) {
    link.target = LinkInfoPath(reader, offset);
    offset += reader.U32(offset);
  }
  if (!link.target.empty()) return link;

  // Without a local path the target may stand as the relative path string.
  bool unicode = flags & kIsUnicode;
  auto readString = [&]() {
    size_t characters = reader.U16(offset);
    std::wstring text = unicode ? reader.WideString(offset + 2, characters)
                                : WideFromGbk(std::string_view(*bytes).substr(offset + 2, characters));
    offset += 2 + characters * (unicode ? 2 : 1);
    return text;
  };
  if (flags & kHasName) readString();
  if (flags & kHasRelativePath) link.target = readString();
  return link;
}
