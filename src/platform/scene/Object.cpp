/*
 * Publishes each object's address in a shared slot and nulls it on destruction.
 */
#include "platform/scene/Object.h"

namespace platform {

Object::Object() : alive_(std::make_shared<Object*>(this)) {}

Object::~Object() { *alive_ = nullptr; }

}  // namespace platform
