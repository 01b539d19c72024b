#pragma once
// What a widget offers to be faded: its opacity from 0 (transparent) to 1. Images, texts and
// canvas groups implement it; Tweens::Fade animates any scene object that does, so the tweens
// need not know the widget classes.
namespace Engine {

class AlphaTarget {
public:
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~AlphaTarget() = default;
};

}  // namespace Engine
