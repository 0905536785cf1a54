#pragma once

#include <cstdint>
#include <string>

#include "persistence/DeathType.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/DateTime.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One life of the lives menu, read from the store alone: the catalogue is
// not loaded in the menu scene, so the card works from the stored indices.
class SaveForm : public platform::Component {
public:
    platform::Weak<platform::Text> Name;
    platform::Weak<platform::Text> Money;
    platform::Weak<platform::Text> Health;
    platform::Weak<platform::Text> Mood;
    platform::Weak<platform::Text> Age;
    platform::Weak<platform::Text> Date;
    platform::Weak<platform::Text> DateDeath;
    // The faces of a life that goes on and of a finished one.
    platform::Weak<platform::GameObject> ContinueGO;
    platform::Weak<platform::GameObject> ArhiveGO;
    // The face of a life of the older format that could not be read.
    platform::Weak<platform::GameObject> UnreadableGO;
    platform::Weak<platform::Image> HeadImage;
    platform::Weak<platform::Image> ClothImage;
    platform::Weak<platform::Image> CarImage;
    platform::Weak<platform::Image> HomeImage;
    platform::Weak<platform::Image> FamilyImage;
    platform::Weak<platform::Image> CatImage;
    platform::Weak<platform::Image> DogImage;
    // The card plate; a won life gets the winner's colour on it.
    platform::Weak<platform::Image> Plashka;
    platform::Color WinSprite{1, 1, 1, 1};

    int saveIndex = -1;
    bool isAvailable = true;
    bool isRevivalable = true;
    bool isDead = false;
    bool isWin = false;
    bool isUnreadable = false;
    std::int64_t money = 0;
    float health = 0;
    float mood = 0;
    int CurrentClothIndex = -1;
    int CurrentCarIndex = -1;
    int CurrentHomeIndex = -1;
    int CurrentFoodIndex = -1;
    int CurrentFamilyIndex = -1;
    int CurrentCatIndex = -1;
    int CurrentDogIndex = -1;
    int CurrentParrotIndex = -1;
    int CurrentWorkIndex = -1;
    int CurrentWorkAdditionalIndex = -1;
    ::DeathType DeathType = ::DeathType::NotDead;
    int DeathSubType = 0;
    bool DeathEventGirl = false;
    bool DeathEventCareerist = false;
    bool DeathEventAzart = false;
    bool DeathEventIdiot = false;
    bool DeathEventDoctor = false;
    bool DeathEventNoDoctor = false;
    bool DeathEventLegal = false;
    bool DeathEventIllegal = false;
    platform::DateTime birth;
    platform::DateTime current;
    int age = 0;
    // The name as shown: a name key is already translated.
    std::string playerName;

    void Initiate(int index);
    void ClickPlay();
    void ClickShowEpitaph();
    void ClickShowStory();
    void ClickDelete();
    std::string GetBiography() const;

    static constexpr const char* DateFormat = "dd.MM.yyyy";

protected:
    void OnEnable() override;

private:
    void Load();
    void ShowTexts();
    void SetSprites();
};
