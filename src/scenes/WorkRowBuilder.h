#pragma once

#include <string>
#include <vector>

namespace platform {
class GameObject;
}
class CustomLayoutGroup;
class Study;
class StudyFormLittle;
class Work;
class WorkFormLittle;
class WorkSectionController;

// The rows of the work and study tabs: the seven career sections with their
// main and side works, and the list of courses.
class WorkRowBuilder {
public:
    // What the screen refresh drives on the work tab.
    struct WorkTab {
        CustomLayoutGroup* layout = nullptr;
        // s1 to s7, in section order.
        std::vector<WorkSectionController*> sections;
        std::vector<WorkFormLittle*> rows;
    };

    // Stacks the sections in the scrolled content of the work tab, below the
    // children it already has; the rows take the catalogue's lists as they are.
    static WorkTab BuildWorkTab(platform::GameObject* content);
    // Stacks one row per course of the catalogue in the scrolled content.
    static std::vector<StudyFormLittle*> BuildStudyList(platform::GameObject* content);

    static WorkFormLittle* BuildWorkRow(platform::GameObject* parent, Work& work);
    static StudyFormLittle* BuildStudyRow(platform::GameObject* parent, Study& study);

private:
    static WorkSectionController* BuildSection(platform::GameObject* content, int section,
                                               std::vector<WorkFormLittle*>& rows);
    static void BuildSectionTexts(platform::GameObject* root, WorkSectionController& controller);
    static void BuildMap(platform::GameObject* root, WorkSectionController& controller);
    static void BuildWorks(platform::GameObject* root, int section,
                           WorkSectionController& controller, std::vector<WorkFormLittle*>& rows);
    static void BuildWorkStatus(platform::GameObject* row, WorkFormLittle& form);
    static void BuildExperience(platform::GameObject* row, WorkFormLittle& form);
    static void BuildStudyInfo(platform::GameObject* row, StudyFormLittle& form);
    static void BuildStudyGet(platform::GameObject* row, StudyFormLittle& form);
    static void BuildStudyActive(platform::GameObject* row, StudyFormLittle& form);
    static void BuildStudyComplete(platform::GameObject* row, StudyFormLittle& form);
};
