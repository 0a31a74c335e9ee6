#pragma once

namespace game {

// Which icon template a loot kind's icons are spawned from.
enum class LootKind { Currency, BusinessCard, CharacterCard };

}  // namespace game
