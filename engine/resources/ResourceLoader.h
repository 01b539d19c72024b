#pragma once
// How one type of resource is found and read. Each resource type specialises ResourceLoader with
// where its files live and how a file becomes the object:
//
//   template <> struct ResourceLoader<MyAsset> {
//       static constexpr std::string_view Folder = "";                  // subfolder of the content
//       static constexpr std::array<std::string_view, 1> Extensions{".json"};
//       static std::shared_ptr<const MyAsset> Read(const std::filesystem::path&, const
//       LoadContext&);
//   };
//
// Read throws for a file that cannot be read or is malformed; the resource layer names the file.
// A layer above the engine can add its own types the same way (the game's sprite atlas does).
//
// A type that is only another view of a resource read from the same file (a whole picture as a
// sprite is its texture) names that resource as `Source` and says how it is made from it:
//
//       using Source = Texture2D;
//       static std::shared_ptr<const Sprite> From(std::shared_ptr<const Texture2D> texture);
//
// The lookups then read the file once, as the source, whichever of the two is asked for first.
#include <filesystem>
#include <memory>

#include "engine/resources/ContentFolder.h"

namespace Engine {

class Renderer;
class AudioBackend;

// The backends some loaders hand their data to. Without a renderer textures keep only their size;
// without an audio backend clips keep only their file.
struct LoadContext {
    Renderer* renderer = nullptr;
    AudioBackend* audio = nullptr;
};

template <typename T>
struct ResourceLoader;

template <typename T>
concept ViewOfAnotherResource = requires {
    typename ResourceLoader<T>::Source;
};

template <typename T>
ResourceKind KindOf() {
    return {ResourceLoader<T>::Folder, ResourceLoader<T>::Extensions};
}

}  // namespace Engine
