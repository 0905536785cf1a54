#pragma once

#include "core/Singleton.h"
#include "platform/events/Event.h"

// The catalogue's per-life state and the current choices.
class ItemsController : public Singleton<ItemsController> {
public:
    static inline platform::Event<> ClothChanged;
    static inline platform::Event<> CarChanged;
    static inline platform::Event<> HomeChanged;
    static inline platform::Event<> FoodChanged;
    static inline platform::Event<> FamilyChanged;
    static inline platform::Event<> CatChanged;
    static inline platform::Event<> DogChanged;
    static inline platform::Event<> ParrotChanged;
    static inline platform::Event<> WorkChanged;
    static inline platform::Event<> StudyChanged;
    static inline platform::Event<> Initiated;
};
