/*
 * Turns screen names into templates and hands them to the stack and pool operations of the base
 * classes. Cover and Overlay resolve their names through LoadAll and go on only when every one was
 * found, while Spawn takes a single name straight to the pool. A load that throws a std::exception
 * is logged and becomes null, which sends GetPrefab on to its next path.
 */
#include "ui_framework/stack/UIMod.h"

#include <exception>

#include "client/localization/LanguageEnum.h"
#include "client/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/resources/TemplateAsset.h"
#include "net/resources/UResources.h"

namespace KUI {

namespace {

UIPrefab LoadTemplate(const std::string& path) {
    try {
        return KPlugin::Update::UResources::Load<Engine::Template>(path);
    } catch (const std::exception& e) {
        Engine::Log::Error("[UIMod] template \"" + path + "\" cannot be read: " + e.what());
        return nullptr;
    }
}

}  // namespace

UIPrefab UIMod::GetPrefab(std::string_view name) {
    using KPlugin::Localization::Localization;
    const std::string plain(name);
    // The first path that loads wins. An earlier path that throws has logged its error by then,
    // even though the lookup as a whole succeeds.
    for (const std::string& path : {Localization::ConvertAssetPath(name),
                                    std::string(KPlugin::Localization::LanguagePath(
                                        KPlugin::Localization::LanguageEnum::en)) +
                                        plain,
                                    plain}) {
        if (UIPrefab prefab = LoadTemplate(path)) return prefab;
    }
    Engine::Log::Error("[UIMod] no screen template \"" + plain + "\"");
    return nullptr;
}

Engine::Node* UIMod::Spawn(std::string_view name) {
    UIPrefab prefab = GetPrefab(name);
    return prefab ? UIPool::Spawn(prefab) : nullptr;
}

bool UIMod::LoadAll(const std::vector<std::string>& names, std::vector<UIPrefab>& prefabs) {
    for (const std::string& name : names) {
        UIPrefab prefab = GetPrefab(name);
        // If the third of three names is missing, the first two templates are already in the
        // vector; the callers drop it with their local variable.
        if (!prefab) return false;
        prefabs.push_back(std::move(prefab));
    }
    return true;
}

UIGroupRef UIMod::Cover(const std::vector<std::string>& names, bool destroyBefore,
                        const UIArgs& args) {
    std::vector<UIPrefab> prefabs;
    if (!LoadAll(names, prefabs)) return nullptr;
    // The qualified name is needed because the Cover declared in this class hides the base version
    // that takes templates.
    return UIStack::Cover(prefabs, destroyBefore, args);
}

UIGroupRef UIMod::Overlay(const std::vector<std::string>& names, const UIArgs& args) {
    std::vector<UIPrefab> prefabs;
    if (!LoadAll(names, prefabs)) return nullptr;
    return UIStack::Overlay(prefabs, args);
}

}  // namespace KUI
