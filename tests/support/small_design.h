#pragma once

#include <string_view>

namespace ferrowick::test {

/// A few rows of each design table, for `PreparedSave`: enough to show every rule, and apart from the game's balance.
inline constexpr std::string_view kSmallDesign = R"sql(
INSERT INTO General VALUES(1, 100, 50, 20);
INSERT INTO GameLanguage(Id, English, Spain) VALUES
    ('title_noti_fail', 'Failed', NULL), ('title_noti_buysuccess', 'Bought', 'Comprado'),
    ('title_noti_giftreceiver', '%lld coins', NULL), ('title_noti_giftinviter', '%d gems for %d', NULL),
    ('title_gadget', 'Gadget', NULL), ('quest_damage', 'Deal %lld with%s', NULL),
    ('title_noti_buysuccess', 'A second row', NULL);

INSERT INTO Character(IndexList, Id, BaseCharacter, CharacterType, OriginType, IsBase, WaveUnlock, FameUnlock,
                      Name, IsHaveDamage) VALUES
    (2, 'Gadget_CartonBox', 'Gadget_CartonBox', 2, 0, 1, 1, 1, 'Box', 0),
    (1, 'Gadget_ArrowShooter', 'Gadget_ArrowShooter', 2, 0, 1, 1, 1, 'Bow', 1),
    (3, 'Gadget_Twin', 'Gadget_ArrowShooter', 2, 0, 0, 1, 1, 'Twin', 1),
    (4, 'Gadget_Coil', 'Gadget_Coil', 2, 1, 1, 1, 1, 'Coil', 1),
    (5, 'Hero_Knight', 'Hero_Knight', 7, 0, 1, 10, 1, 'Knight', 1),
    (6, 'Hero_Knight', 'Hero_Knight', 7, 0, 1, 1, 1, 'A second row', 1),
    (7, 'Pet_Owl', 'Pet_Owl', 12, 2, 1, 1, 1, 'Owl', 0),
    (8, 'Monster_Rat', 'Monster_Rat', 5, 0, 1, 10, 1, 'Rat', 0),
    (9, 'Fame_Peasant', 'Fame_Peasant', 13, 0, 1, 1, 1, 'Farmer', 0),
    (10, 'Fame_Ram', 'Fame_Ram', 13, 0, 1, 1, 2, 'Ram', 0),
    (11, 'Archer_1', 'Archer_1', 1, 9, 1, 1, 1, 'Archer', 0);
INSERT INTO Skill(Id, Name) VALUES(1, 'Taunt'), (2, 'Block');
INSERT INTO CharacterSkill VALUES('Hero_Knight', 2), ('Hero_Knight', 1);
INSERT INTO Promotion(BaseCharacter, OldCharacter, Character) VALUES
    ('Gadget_ArrowShooter', 'Gadget_ArrowShooter', 'Gadget_Twin');

INSERT INTO SkillPoint(Id, MaxLevel) VALUES(1, 5);
INSERT INTO Fame(Id, Point) VALUES(1, 100), (2, 5000000000);
INSERT INTO Effect(Id, FameId) VALUES(9, 2), (4, 2);
INSERT INTO FameReward VALUES(2, 2, 250);
INSERT INTO RobotUpgrade(RobotLevel, GadgetSlot) VALUES(1, 3), (10, 4), (30, 7);

INSERT INTO Material(Id, Name) VALUES(1, 'Wood'), (2, 'Iron');
INSERT INTO CommonItem(Id, Type, Level) VALUES(1, 1, 0), (5, 4, 1), (6, 4, 2), (7, 4, 4);
INSERT INTO Reward(Id, Type) VALUES(1, 1), (2, 2), (3, 12);
INSERT INTO Treasure(Id) VALUES(1);
INSERT INTO TreasureReward VALUES
    (1, 3, 7, 8, 2, 100), (1, 1, 10, 20, 0, 3), (1, 2, 1, 2, 0, 1), (1, 1, 5, 5, -1, 1000);
INSERT INTO Blueprint(Id) VALUES('Gadget_Coil'), ('Nobody');
INSERT INTO Research VALUES('Gadget_Coil', 2, 12), ('Gadget_Coil', 1, 3);

INSERT INTO Equipment(Id, Quality) VALUES(1, 2), (2, 5);
INSERT INTO EquipmentAbility(Id) VALUES(1);
INSERT INTO Billet(Id) VALUES(1);
INSERT INTO Crafting VALUES(1, 2, 4);
INSERT INTO BilletEquipment VALUES(1, 1, 70), (1, 2, 30);

INSERT INTO Map(Id, Type, PositionX) VALUES(1, 1, 12.5), (2, 2, 0);
INSERT INTO MapMaterial VALUES(2, 1);
INSERT INTO LuckyWheelReward VALUES(1, 2, 500), (2, 99, 1), (3, 2, 5);
INSERT INTO UnlockFeature(Id, Wave) VALUES(1, 30), (2, 5);
INSERT INTO Merchandise(Id, Type, StayIndex) VALUES(1, 8, 2), (2, 6, 1);
INSERT INTO MerchandiseType(Id) VALUES(6), (8);
INSERT INTO Shop(Id, Type, "Index", Value, Price, SavePercent) VALUES
    (1, 1, 1, 1000, 1, 0), (3, 1, 3, 0, 4, 25), (6, 2, 1, 10, 2, 0), (7, 2, 2, 0, 4, 50);

INSERT INTO Quest(Id, IsEntryQuest, IndexEntryQuest, Wave, Coin, FamePoint, Description) VALUES
    (1, 1, 1, 0, 100, 5, ''), (21, 1, 2, 0, 100, 5, ''), (3, 1, 3, 0, 100, 5, 'quest_damage'),
    (4, 1, 4, 0, 1000, 5, ''), (14, 0, 0, 25, 100, 5, ''), (15, 0, 0, 200, 100, 5, '');
INSERT INTO QuestCondition(Id, QuestId, Condition, ParamType, ParamValue, ParamNameType) VALUES
    (1, 1, 1, 0, 500, 22), (2, 21, 1, 0, 500, 2), (3, 3, 1, 0, 900, 1), (4, 4, 1, 0, 10000, 2), (5, 14, 0, 0, 3, 14);
)sql";

} // namespace ferrowick::test
