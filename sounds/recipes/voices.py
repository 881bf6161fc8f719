"""The cast and their lines. The notation is explained in speech.py."""

from dataclasses import replace
from functools import partial

import sampler
from signals import mix
from speech import Voice, say

POMLI = Voice("slt", pitch=350, formants=1.32, breath=0.22)
DIDOR = Voice("slt", pitch=295, formants=1.19, breath=0.40)
DOZI = Voice("rms", pitch=240, formants=1.42, breath=0.25)
DAD = Voice("awb", pitch=120, formants=1.0, breath=0.25)


def tearful(voice):
    return replace(voice, quaver=0.55, breath=voice.breath + 0.15)


def laugh(vowel, pitches, beat):
    """One breath of laughter: a "ha" on each pitch, slowing and fading as the air runs out."""
    line = ""
    for n, pitch in enumerate(pitches):
        length, level = beat * (1 + 0.04 * n), -0.8 * n
        line += (f" ~{vowel}:{length * 0.45:.0f}!{level - 7:.1f},{level + 2:.1f}"
                 f" {vowel}:{length * 0.55:.0f}@{pitch},{pitch + 1},{pitch - 2}"
                 f"!{level:.1f},{level:.1f},{level - 9:.1f}")
    return f"{line} ~{vowel}:70!-6,-16 "


GASP = " _:40 ~ih:150!-12,-2 _:60 "
SNIFFLE = " _:70 ~iy:70!-8,0 _:45 ~iy:110!-6,1 _:90 "

WORDS = {
    "PomliHi": (POMLI, "~aa:100!-2,5 ay:330@4,8,7,3 iy:90@2,3!-3,-7"),
    "ByeSound": (POMLI, "b:25@1 ay:240@5,7,6 b:65@3 ay:340@3,2,2,3!0,0,-5"),
    "NoSound": (POMLI, "n:100@0 ow:360@4,5,0,-3!0,0,-5"),
    "OkSound": (POMLI, "ow:150@4,5 k:100 ey:300@2,0,2,6!0,0,-4"),
    "YummySound": (POMLI, "y:110@-1,1 ah:170@5,8 m:130@7,4 iy:310@2,0,-1!0,-1,-6"),
    "HurraySound": (POMLI, "~uh:55 uh:75@1 r:90@1,3 ey:400@7,9,8,3!0,0,-5"),
    "YipeeSound": (POMLI, "y:80@0 ih:100@3,4 p:110 iy:400@7,9,8,3!0,0,-5"),
    "ThirdSound": (POMLI, "th:120!6 r:100@3,4 iy:380@6,7,2,-1!0,0,-5"),
    "GirlOk": (DIDOR, "ow:160@2,3 k:100 ey:310@6,6,1,-1!0,0,-5"),
    "SayTwo": (DIDOR, "t:70!10 ~uw:50!6 uw:330@6,7,3,0 w:70@-1!-4"),
    "BoyHi": (DOZI, "hh:130!10 ay:310@2,5,2 ih:80@-1!-3,-8"),
    "BoyHurray": (DOZI, "~uh:55 uh:80@0 r:100@1,3 ey:420@7,8,8,2!0,0,-5"),
    "BoySorry": (DOZI, "s:140 aa:220@3,4,2 r:110@0 iy:320@-2,-3,-1!-1,-2,-8"),
    "WowSound": (DOZI, "w:100@-1,2!-2,0 aa:90@5,7 aw:230@8,3 uw:80@0,-1!-3,-8"),
    "SayOne": (DOZI, "w:130@0,2 ah:220@6,7,3 n:190@0,-2!0,-4"),
}

# Each child wonders, then frets, then sobs.
MOODS = {
    "WatchSound": (POMLI, "~ah:40!-4 m:380@-1,-2,0,5!-2,0,-3"),
    "TensedSound": (POMLI, "ah:150@4,5 _:70 ow:380@1,1,-2,-3!0,-1,-7"),
    "SobSound": (tearful(POMLI),
                 "~uh:50 uh:150@4,2!0,-5 ~uh:70 uh:130@3,1!-1,-6 ~uh:70 uw:420@3,3,0,-2!0,-2,-10"
                 + SNIFFLE + "m:300@2,4,1 ~uh:70 uh:340@2,1,-2!-1,-3,-11 _:220" + GASP + "_:200"),
    "CrySound": (tearful(POMLI),
                 "w:120@1 ae:650@5,7,6,5,2!0,0,-4 ~ae:70 ae:140@4,2!-2,-7 ~ae:70 ae:170@3,0!-3,-10"
                 + GASP + "w:100@1 eh:560@4,6,4,1!0,0,-5 ~uh:80 uh:260@2,-2!-3,-11" + SNIFFLE),
    "GirlWatchSound": (DIDOR, "ow:380@1,0,2,7!0,0,-5"),
    "GirlTensedSound": (DIDOR, "ow:160@3,4 n:90@3 ow:450@4,2,-1,-2!0,-1,-8"),
    "GirlSobbingSound": (tearful(DIDOR),
                         "~uw:60 uw:380@5,6,3!0,0,-5 ~uw:80 uw:140@4,2!-1,-6" + SNIFFLE
                         + "~uw:60 uw:480@4,3,-1!0,-3,-12"),
    "BWatchSound": (DOZI, "~ah:70 ah:270@-1,0,6!0,0,-4"),
    "BTenseSound": (DOZI, "ao:560@3,4,1,-2,-3!0,0,-2,-8 ~ao:130!0,-10"),
    "BSobbingSound": (tearful(DOZI),
                      "~ah:50 ah:130@4,2!0,-5 ~ah:80 ah:120@4,1!-1,-6 ~ah:80 ah:330@3,2,-2!0,-2,-9"
                      + SNIFFLE + "m:420@2,2,-2!0,-2,-10"),
    "ShockSound": (POMLI, "~aa:130!-2,7 _:25 ow:290@5,10,8,4!0,0,-6"),
    "SneezeSound": (DOZI, "aa:150@3,8!-7,-1 _:45 ch:110!8 uw:140@10,6,1!4,2,-6 ~uw:110!6,-8"),
}

# The children's laughs differ in pace and length, so that they do not fall into step.
LAUGHS = {
    "LaughSound": (POMLI, laugh("eh", (6, 9, 7, 5, 3), 140) + GASP
                   + laugh("ih", (8, 6, 4), 135) + "_:70"),
    "GirlHappySound": (DIDOR, laugh("iy", (8, 9, 7, 6, 5, 3), 125) + GASP
                       + laugh("ih", (6, 8, 5, 3), 130) + "_:190"),
    "BHappySound": (DOZI, laugh("aa", (7, 6, 4, 2), 175) + GASP
                    + laugh("ae", (5, 7, 5, 3, 1), 160) + "_:170"),
    "DadLaugh": (DAD, laugh("ah", (6, 9, 7, 5, 3, 1), 190)),
}

BABBLE = {
    "TalkSound": (POMLI,
                  "d:40 ah:100@2,3 b:55 iy:110@5,6 l:55 ow:150@3,1 m:60 ih:80@2 n:50 aa:200@3,7 "
                  "_:110 w:60 iy:100@4,6 d:50 uw:100@5,3 b:55 ax:70@1 l:55 ey:130@4,5 "
                  "n:55 ow:200@2,-1!0,-5 _:170"),
}

DIDORS_NEWS = ("s:80 iy:110@3,5 l:60 ah:90@4 m:60 uw:130@2,1 d:50 eh:100@3 l:60 iy:190@4,8 _:90 "
               "n:60 ih:80@4 v:60 ax:70@2 l:60 ow:210@3,-1!0,-5")
DOZIS_REPLY = ("ow:190@2,6 _:70 b:45 ah:100@3 d:55 ow:130@4,3 g:55 ax:70@1 m:70 ey:150@3,4 "
               "d:50 uw:200@1,-2!0,-5")

CHEERS = [
    (0.00, DIDOR, "y:80@1 ey:560@6,8,8,4!0,0,-6 _:170 w:90@4 uw:400@9,11,6!0,0,-7"),
    (0.07, DOZI, "g:50 ow:230@6,7,4 g:70 ow:330@7,8,3!0,0,-5 _:240 y:80@2 ey:470@7,8,3!0,0,-7"),
    (0.22, POMLI, "w:90@2 iy:470@7,10,6!0,0,-7 _:330 y:70@3 ey:400@6,7,3!0,0,-7"),
]


def gossip():
    return mix((0, say(DIDOR, DIDORS_NEWS), 1),
               (1.70, say(DOZI, DOZIS_REPLY), 1),
               (3.00, say(DIDOR, laugh("iy", (7, 6, 4), 130)), 0.7),
               (3.70, say(DOZI, "m:160@0,-1 ~ah:70 m:220@2,5 _:600"), 0.6))


def cheer():
    return mix(*((start, say(voice, line), 1) for start, voice, line in CHEERS))


RECIPES = {
    **{name: partial(say, *part) for name, part in (WORDS | MOODS | LAUGHS | BABBLE).items()},
    "GossipSound": gossip,
    "CheerSound": cheer,
    "MomLaugh": partial(sampler.play, sampler.LAUGHTER, [58], hold=1.5),
}
