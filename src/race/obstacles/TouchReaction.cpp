/*
 * Sends contacts and zone entries alike through React, which fires the bindings unless beansOnly
 * is set and RunnerOf finds no bean.
 */
#include "race/obstacles/TouchReaction.h"

#include "engine/physics/Collision.h"
#include "engine/resources/Fields.h"
#include "race/obstacles/Victims.h"

REGISTER_TYPE(TouchReaction);

void TouchReaction::Describe(Fields<TouchReaction>& fields) { FIELDS(onTouch, beansOnly); }

void TouchReaction::OnContactEnter(const Collision& collision) { React(collision.collider); }

void TouchReaction::React(const Collider& other) {
    if (!beansOnly || RunnerOf(other)) onTouch();
}
