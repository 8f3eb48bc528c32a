#pragma once

/// The countdowns that data can name. A member's name is its countdown's id.
enum class CountdownIds { None, CommonChest, RareChest, CommonChestAdReset, RareChestAdReset };
