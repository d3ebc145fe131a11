#pragma once

#include "Engine/Scene/Texture.h"

// PNG, JPEG and QOI files.
namespace Engine::ImageFile {

// From the header alone. Nothing if the file is none of these, or claims an absurd size.
std::optional<Size> readSize(const std::string& path);
constexpr std::string_view NOT_A_PICTURE = "it is no PNG, JPEG or QOI of a sensible size";
// One line that names the file and says what is wrong with it, the first time that the file is reported.
void reportDamaged(const std::string& path, std::string_view fault);
// False, after a logged error, if the file is damaged.
bool decode(const std::string& path, const StripSink& sink);
// Empty, after a logged error, if that fails.
Image decode(const std::string& path);
bool savePng(const Image& image, const std::string& path);

} // namespace Engine::ImageFile
