// GDI+ decodes through the same component, but goes through a bitmap of its
// own and, for PNG, reads the picture's metadata first: under Wine a first
// PNG took it some 20 ms more, and each picture one more full-size copy.
#include "picture_decoder.h"

#include <wincodec.h>

#include <cstring>

namespace {

// The ids by value: the uuid library would bring thousands of others into
// the image.
constexpr CLSID kImagingFactoryClass{0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};
constexpr GUID kPremultipliedBgra{0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x10}};

// A decoder made straight from its class: asked to find one for a stream,
// the factory first tries every decoder it knows, some 10 ms under Wine.
struct KnownFormat {
  const char* signature;
  size_t signatureLength;
  CLSID decoder;
};
constexpr KnownFormat kKnownFormats[] = {
    {"\xFF\xD8\xFF", 3, {0x9456a480, 0xe88b, 0x43ea, {0x9e, 0x73, 0x0b, 0x2d, 0x9b, 0x71, 0xb1, 0xca}}},  // JPEG
    {"\x89PNG", 4, {0x389ea17b, 0x5078, 0x4cde, {0xb6, 0xef, 0x25, 0xc1, 0x51, 0x75, 0xc7, 0x51}}},          // PNG
    {"GIF8", 4, {0x381dda3c, 0x9ce9, 0x4834, {0xa2, 0x3e, 0x1f, 0x98, 0xf8, 0xfc, 0x52, 0xbe}}},              // GIF
    {"BM", 2, {0x6b462062, 0x7cbf, 0x400d, {0x9f, 0xdb, 0x81, 0x3d, 0xd1, 0x0f, 0x27, 0x78}}},                // BMP
};

IWICImagingFactory* gFactory = nullptr;  // the window thread's

// A COM interface released when it goes out of scope.
template <typename Interface>
class Held {
 public:
  Held() = default;
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (pointer_) pointer_->Release();
  }
  Interface** Out() { return &pointer_; }
  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// The decoder for the bytes' format, read from the stream; the factory's
// own search for any other format.
HRESULT OpenDecoder(IWICImagingFactory* factory, IWICStream* stream, const uint8_t* bytes, size_t length,
                    IWICBitmapDecoder** decoder) {
  for (const KnownFormat& format : kKnownFormats) {
    if (length < format.signatureLength || std::memcmp(bytes, format.signature, format.signatureLength) != 0) continue;
    HRESULT made = CoCreateInstance(format.decoder, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICBitmapDecoder),
                                    reinterpret_cast<void**>(decoder));
    if (FAILED(made)) return made;
    return (*decoder)->Initialize(stream, WICDecodeMetadataCacheOnDemand);
  }
  return factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, decoder);
}

IWICImagingFactory* Factory() {
  if (!gFactory)
    CoCreateInstance(kImagingFactoryClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                     reinterpret_cast<void**>(&gFactory));
  return gFactory;
}

}  // namespace

std::unique_ptr<BackBuffer> DecodeFirstFrame(const uint8_t* bytes, size_t length) {
  IWICImagingFactory* factory = Factory();
  if (!factory) return nullptr;
  Held<IWICStream> stream;
  Held<IWICBitmapDecoder> decoder;
  Held<IWICBitmapFrameDecode> frame;
  Held<IWICFormatConverter> converter;
  UINT width = 0, height = 0;
  if (FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes), static_cast<DWORD>(length))) ||
      FAILED(OpenDecoder(factory, stream.Get(), bytes, length, decoder.Out())) ||
      FAILED(decoder->GetFrame(0, frame.Out())) || FAILED(factory->CreateFormatConverter(converter.Out())) ||
      FAILED(converter->Initialize(frame.Get(), kPremultipliedBgra, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0)
    return nullptr;
  auto still = std::make_unique<BackBuffer>(static_cast<int>(width), static_cast<int>(height));
  UINT stride = width * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, reinterpret_cast<BYTE*>(still->Pixels()))))
    return nullptr;
  return still;
}

void ReleasePictureDecoder() {
  if (gFactory) gFactory->Release();
  gFactory = nullptr;
}
