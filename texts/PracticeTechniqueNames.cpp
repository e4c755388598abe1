/*
 * Maps each practice technique to its name in the current language, translating at the call so
 * that a later language change takes effect.
 */
#include "texts/PracticeTechniqueNames.h"

#include "texts/Catalogue.h"

namespace kz {

std::string PracticeTechniqueName(PracticeTechnique technique) {
    switch (technique) {
        case PracticeTechnique::Pointing:
            return Tr("ボックス-ライン");
        case PracticeTechnique::NakedTriple:
            return Tr("３国同盟");
        case PracticeTechnique::NakedQuad:
            return Tr("４国同盟");
        case PracticeTechnique::HiddenTriple:
            return Tr("裏３国同盟");
        case PracticeTechnique::HiddenQuad:
            return Tr("裏４国同盟");
        case PracticeTechnique::SwordFish:
            // Names in Latin letters go through Tr as well, so a catalogue can reword them.
            return Tr("SwordFish");
        case PracticeTechnique::JellyFish:
            return Tr("JellyFish");
        case PracticeTechnique::FinnedSwordFish:
            return Tr("Fin付SwordFish");
        case PracticeTechnique::Trial:
            return Tr("仮置き (ランク 3〜5)");
        case PracticeTechnique::DeepTrial:
            return Tr("深い仮置き (ランク 6)");
        case PracticeTechnique::DeepTrial2:
            return Tr("深い仮置き (ランク 7)");
    }
    // Reached only by a value outside the listed enumerators; the switch has no default, which
    // lets compilers warn of an unhandled one.
    return "";
}

}  // namespace kz
