// GDI+ decodes through the same component, but goes through a bitmap of its
// own and, for PNG, reads the picture's metadata first: under Wine a first
// PNG took it some 20 ms more, and each picture one more full-size copy.
#include "picture_decoder.h"

#include <wincodec.h>

namespace {

// The two ids by value: the uuid library would bring thousands of others
// into the image.
constexpr CLSID kImagingFactoryClass{0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};
constexpr GUID kPremultipliedBgra{0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x10}};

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
      FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.Out())) ||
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
