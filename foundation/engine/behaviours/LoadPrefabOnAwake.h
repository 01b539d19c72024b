#pragma once
// Instantiates a list of templates when it comes into being: first those given directly, then
// those named, loaded through the world's template library (which reads downloaded content first
// once the resource layer is its source).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/templates/Template.h"

namespace RHVUtility {

class LoadPrefabOnAwake : public Engine::Behaviour {
public:
    // Each copy goes under this node keeping the template's local layout; otherwise it is a root
    // of the scene.
    bool _asParent = false;
    std::vector<std::shared_ptr<const Engine::Template>> Prefabs;
    std::vector<std::string> PrefabsInRes;

protected:
    // A missing template is logged as an error and the others are still made.
    void OnCreated() override;
};

}  // namespace RHVUtility
