/*
 * Names how a piece flies and which space a point is in.
 */
#pragma once

enum class FlyoutAnim { Direct, Curved, Burst };
enum class SpawnSpace { World, UI };
