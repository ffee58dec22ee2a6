/*
 * Builds the sound bank at three sample rates and checks each clip's name, format, length,
 * loudness and quiet ends, one test per pair of clip and rate. A table pairs each name with a
 * plain function that fetches the clip, so one test body serves the clips held directly in the
 * bank and those in its hazards member. Two further tests cover a rate that is refused and the
 * handing of clips to the sound manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "content/art/sound_bank.h"
#include "frontend/sound_mn.h"
#include "support/world_fixture.h"

namespace {
using content::SoundBank;
using engine::AudioClipRef;

struct BankClip {
    const char* name;
    const AudioClipRef& (*clip)(const SoundBank&);
};

// With the member pointer as a template argument, each instantiation is an ordinary function,
// whose address fits BankClip::clip and can stand in a constexpr table.
template <AudioClipRef SoundBank::*Clip>
const AudioClipRef& Game(const SoundBank& bank) {
    return bank.*Clip;
}
template <AudioClipRef content::HazardClips::*Clip>
const AudioClipRef& OfHazard(const SoundBank& bank) {
    return bank.hazards.*Clip;
}

constexpr BankClip kClips[] = {
    {"click", &Game<&SoundBank::click>},
    {"win", &Game<&SoundBank::win>},
    {"lose", &Game<&SoundBank::lose>},
    {"collide", &Game<&SoundBank::collide>},
    {"selectSkin", &Game<&SoundBank::selectSkin>},
    {"upGold", &Game<&SoundBank::upGold>},
    {"bumper", &OfHazard<&content::HazardClips::bumper>},
    {"boost", &OfHazard<&content::HazardClips::boost>},
    {"slick", &OfHazard<&content::HazardClips::slick>},
    {"conveyor", &OfHazard<&content::HazardClips::conveyor>},
    {"arm", &OfHazard<&content::HazardClips::arm>},
};

// Reads channel 0 only, which suits the mono clips expected here. A clip without frames gives 0/0,
// a NaN, which fails the EXPECT_GT on it.
double Rms(const engine::AudioClip& clip) {
    double sum = 0.0;
    for (size_t i = 0; i < clip.frameCount(); ++i)
        sum += std::pow(clip.Sample(i, 0), 2);
    return std::sqrt(sum / static_cast<double>(clip.frameCount()));
}

class SoundBankClip : public testing::TestWithParam<std::tuple<int, BankClip>> {};

TEST_P(SoundBankClip, IsShortAudibleUnclippedAndStartsAndEndsAtRest) {
    const auto [rate, entry] = GetParam();
    SoundBank bank = content::MakeSoundBank(rate);
    // This reference points into the local bank, which has to outlive it.
    const AudioClipRef& clip = entry.clip(bank);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), entry.name);
    EXPECT_EQ(clip->sampleRate(), rate);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GT(clip->duration(), 0.02);
    EXPECT_LT(clip->duration(), 1.0);
    EXPECT_GE(clip->Peak(), 0.5f);
    EXPECT_LE(clip->Peak(), 1.0f);
    EXPECT_GT(Rms(*clip), 0.02);
    EXPECT_LT(std::fabs(clip->Sample(0, 0)), 0.05f);
    EXPECT_EQ(clip->Sample(clip->frameCount() - 1, 0), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Bank, SoundBankClip,
                         testing::Combine(testing::Values(22050, 44100, 48000),
                                          testing::ValuesIn(kClips)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) + "_" +
                                    std::to_string(std::get<0>(info.param));
                         });

// Samples taken at 4000 Hz can only carry tones below 2000 Hz.
TEST(SoundBank, RefusesARateTooLowForItsTones) {
    EXPECT_THROW(content::MakeSoundBank(4000), std::invalid_argument);
}

class SoundBankAssign : public testing_support::WorldTest {};

TEST_F(SoundBankAssign, FillsEachFieldOfTheSoundManagerWithItsClip) {
    game::SoundMN& sounds = engine::CreateGameObject("SoundMN").AddComponent<game::SoundMN>();
    SoundBank bank = content::MakeSoundBank(48000);
    bank.AssignTo(sounds);
    EXPECT_EQ(sounds.click, bank.click);
    EXPECT_EQ(sounds.win, bank.win);
    EXPECT_EQ(sounds.lose, bank.lose);
    EXPECT_EQ(sounds.collide, bank.collide);
    EXPECT_EQ(sounds.selectSkin, bank.selectSkin);
    EXPECT_EQ(sounds.upGold, bank.upGold);
}

}  // namespace
