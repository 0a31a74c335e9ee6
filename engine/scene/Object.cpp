/*
 * Allocates the life flag shared with Refs and clears it on destruction.
 */
#include "engine/scene/Object.h"

namespace engine {

Object::Object() : life_(std::make_shared<Life>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
