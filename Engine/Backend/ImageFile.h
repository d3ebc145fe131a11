#pragma once

#include "Engine/Scene/Texture.h"

// PNG, JPEG and QOI files.
namespace Engine::ImageFile {

// From the header alone. Nothing if the file is none of these, or claims an absurd size.
std::optional<Size> readSize(const std::string& path);
// False, after a logged error, if the file is damaged.
bool decode(const std::string& path, const StripSink& sink);
// Empty, after a logged error, if that fails.
Image decode(const std::string& path);
bool savePng(const Image& image, const std::string& path);

} // namespace Engine::ImageFile
