#include "texts/PracticeTechniqueNames.h"

namespace kz {

std::string PracticeTechniqueName(PracticeTechnique technique) {
    switch (technique) {
        case PracticeTechnique::Pointing:
            return "ボックス-ライン";
        case PracticeTechnique::NakedTriple:
            return "３国同盟";
        case PracticeTechnique::NakedQuad:
            return "４国同盟";
        case PracticeTechnique::HiddenTriple:
            return "裏３国同盟";
        case PracticeTechnique::HiddenQuad:
            return "裏４国同盟";
        case PracticeTechnique::SwordFish:
            return "SwordFish";
        case PracticeTechnique::JellyFish:
            return "JellyFish";
        case PracticeTechnique::FinnedSwordFish:
            return "Fin付SwordFish";
        case PracticeTechnique::Trial:
            return "仮置き (ランク 3〜5)";
        case PracticeTechnique::DeepTrial:
            return "深い仮置き (ランク 6)";
        case PracticeTechnique::DeepTrial2:
            return "深い仮置き (ランク 7)";
    }
    return "";
}

}  // namespace kz
