// JUCE's PNG and JPEG formats on stb_image, for MinGW, which has no libpng or libjpeg. It takes the place of JUCE's two
// loaders in a copy of juce_graphics.cpp.

#define STBI_NO_STDIO
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>

namespace juce
{
namespace
{

// Reads as many bytes as the signature has and compares them; a stream that ends sooner gives
// false. The position isn't put back here, so whoever goes on to decode has to restore it first.
bool startsWith (InputStream& in, std::initializer_list<uint8> signature)
{
    HeapBlock<uint8> header (signature.size());
    return in.read (header, (int) signature.size()) == (int) signature.size()
        && std::equal (signature.begin(), signature.end(), header.get());
}

// Takes the rest of the stream into memory and decodes it there. Data that stb can't decode gives
// a null image.
Image decodeWithStb (InputStream& in)
{
    MemoryBlock file;
    in.readIntoMemoryBlock (file);
    int width = 0, height = 0, channels = 0;
    // The pixels come as four bytes each, whatever the file has, and are given back through stb's
    // own function on every way out.
    const std::unique_ptr<stbi_uc, void (*) (void*)> pixels (
        stbi_load_from_memory (static_cast<const stbi_uc*> (file.getData()), (int) file.getSize(), &width, &height,
                               &channels, STBI_rgb_alpha),
        stbi_image_free);

    if (pixels == nullptr)
        return {};

    // channels tells what the file holds, not what was returned: 2 is grey with alpha and 4 is
    // RGBA, while 1 and 3 have no alpha.
    const auto hasAlpha = channels == 2 || channels == 4;
    // The image needn't be cleared, as the loop writes every pixel.
    Image image (hasAlpha ? Image::ARGB : Image::RGB, width, height, false);
    const Image::BitmapData bitmap (image, Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // In an image 100 pixels wide, x = 5 in row 2 starts at byte 4 * (200 + 5) = 820.
            const auto* p = pixels.get() + 4 * ((size_t) y * (size_t) width + (size_t) x);
            bitmap.setPixelColour (x, y, Colour (p[0], p[1], p[2], p[3]));
        }

    return image;
}

// stb hands its context pointer back with each piece of output; both writers below pass the
// address of their OutputStream for it.
void writeToStream (void* stream, void* data, int size)
{
    static_cast<OutputStream*> (stream)->write (data, (size_t) size);
}

/** Unpremultiplied RGBA rows, as stb wants them. */
HeapBlock<uint8> toRgba (const Image& image)
{
    HeapBlock<uint8> rgba ((size_t) image.getWidth() * (size_t) image.getHeight() * 4);
    const Image::BitmapData bitmap (image, Image::BitmapData::readOnly);
    auto* out = rgba.get();

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // JUCE keeps ARGB pixels premultiplied, and getPixelColour() undoes that.
            const auto colour = bitmap.getPixelColour (x, y);
            *out++ = colour.getRed();
            *out++ = colour.getGreen();
            *out++ = colour.getBlue();
            *out++ = colour.getAlpha();
        }

    return rgba;
}

} // namespace

PNGImageFormat::PNGImageFormat() {}
PNGImageFormat::~PNGImageFormat() {}

String PNGImageFormat::getFormatName()
{
    return "PNG";
}
bool PNGImageFormat::usesFileExtension (const File& f)
{
    return f.hasFileExtension ("png");
}
bool PNGImageFormat::canUnderstand (InputStream& in)
{
    return startsWith (in, { 0x89, 'P', 'N', 'G' });
}
Image PNGImageFormat::decodeImage (InputStream& in)
{
    return decodeWithStb (in);
}

bool PNGImageFormat::writeImageToStream (const Image& image, OutputStream& out)
{
    const auto rgba = toRgba (image);
    // The last argument is the length of a row in bytes, which is width * 4 because toRgba()
    // leaves no padding.
    return stbi_write_png_to_func (writeToStream, &out, image.getWidth(), image.getHeight(), 4, rgba.get(),
                                   image.getWidth() * 4)
        != 0;
}

// Any negative quality selects the default in writeImageToStream().
JPEGImageFormat::JPEGImageFormat() : quality (-1.0f) {}
JPEGImageFormat::~JPEGImageFormat() {}

void JPEGImageFormat::setQuality (const float newQuality)
{
    quality = newQuality;
}
String JPEGImageFormat::getFormatName()
{
    return "JPEG";
}
bool JPEGImageFormat::usesFileExtension (const File& f)
{
    return f.hasFileExtension ("jpeg;jpg");
}
bool JPEGImageFormat::canUnderstand (InputStream& in)
{
    return startsWith (in, { 0xff, 0xd8, 0xff });
}
Image JPEGImageFormat::decodeImage (InputStream& in)
{
    return decodeWithStb (in);
}

bool JPEGImageFormat::writeImageToStream (const Image& image, OutputStream& out)
{
    constexpr int defaultQuality = 85;
    // A quality of 0.9 gives 90, and 0 is raised to 1, the lowest that stb's scale has. Above 1.0
    // it stays at 100, and -1 gives 85.
    const auto percent = quality < 0.0f ? defaultQuality : jlimit (1, 100, roundToInt (quality * 100.0f));
    const auto rgba = toRgba (image);
    // stb leaves out the alpha of the four channels, so a transparent pixel is written in its
    // plain colour.
    return stbi_write_jpg_to_func (writeToStream, &out, image.getWidth(), image.getHeight(), 4, rgba.get(), percent)
        != 0;
}

} // namespace juce
