#pragma once
// Which product of the catalogue a gift dialog sells, and how the two pack dialogs show a pack's
// contents.
#include <array>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "platform/IAPModule.h"

namespace UI::GiftProducts {

// The pack's texts, in the order coins, extra bottles, undo, shuffle, auto-finish.
using PackTexts = std::array<Engine::Ref<Engine::Text>, 5>;
// Each text reads "x" and its count; a text whose item the pack does not hold shows "x0".
void ShowPack(const GameClient::IAPProduct& pack, const PackTexts& texts);
// The last pack of `kind`, shown with its contents and price; none (the texts untouched) when the
// catalogue has no such pack.
std::optional<GameClient::IAPProduct> OfferPack(GameClient::ProductType kind,
                                                const PackTexts& texts,
                                                const Engine::Ref<Engine::Text>& price);
// The tip a pack dialog gives when it has no pack to sell.
void TipNoPack();

}  // namespace UI::GiftProducts
