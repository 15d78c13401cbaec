#pragma once
// A picture: shared and immutable, so handing a picture from one image control to another
// copies a pointer, not the pixels. A bitmap is checked whole when it is loaded, so a broken one
// is an error at once, but its pixels are decoded only when it is first drawn: the show holds
// nine pictures from its start and needs none of them before its splash has come and gone.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

class QImage;

namespace tk {

class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Picture {
  public:
    Picture() = default;  // no picture

    // `path` may name a file or a built-in resource (":/assets/..."). Throws PictureError, whose
    // message names the picture, when it is missing or does not decode.
    static Picture FromFile(const std::string& path);
    static Picture FromData(std::span<const std::uint8_t> bytes, const std::string& name);

    bool IsNull() const { return !image_; }
    int WidthPx() const;
    int HeightPx() const;
    const std::string& Name() const { return name_; }

    // For the back ends only; the layers above never touch pixels.
    const QImage& Image() const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.image_ == b.image_; }

  private:
    struct Pixels;
    static Picture Load(std::span<const std::uint8_t> bytes, const std::string& name,
                        bool borrowed);

    std::shared_ptr<const Pixels> image_;
    std::string name_;
};

}  // namespace tk
