#pragma once
// Something whose opacity can be read and set from 0 to 1: graphics (their colour's alpha) and
// canvas groups. Fades and tweens work through it without knowing the widget.
namespace Engine {

class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Engine
