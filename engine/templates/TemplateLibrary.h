#pragma once
// Loads templates by name through a TemplateSource and keeps them, one per resolved path: the
// same path always gives the same Template object, which is what screen pools key on.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/Template.h"
#include "engine/templates/TemplateSource.h"

namespace Engine {

class TemplateLibrary {
public:
    // Replaces where documents come from; templates already loaded stay cached.
    void SetSource(std::shared_ptr<const TemplateSource> source) { source_ = std::move(source); }
    const TemplateSource* Source() const { return source_.get(); }

    // The template `name` resolves to, read on first use; null when there is no such document
    // (or no source). A document that cannot be read or is malformed throws TemplateError and is
    // not cached.
    std::shared_ptr<const Template> Load(std::string_view name);
    std::size_t CachedCount() const { return cache_.size(); }
    // Forgets every template (after content has been patched, say); instances are unaffected.
    void Clear() { cache_.clear(); }

private:
    std::shared_ptr<const TemplateSource> source_;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache_;
};

}  // namespace Engine
