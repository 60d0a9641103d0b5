// The platform side of the save file's interop tests: the game's saved classes with the same
// names and fields, serialized by Mono's BinaryFormatter. Compiled with Mono's mcs:
//   mcs -out:Assembly-CSharp.exe SaveGameMono.cs
//   mono Assembly-CSharp.exe fixtures <dir>    writes the byte fixtures checked in beside this folder
//   mono Assembly-CSharp.exe echo <in> <out>   reads a save file and writes it back, printing a summary
// The assembly must be named Assembly-CSharp: that is the library the game records for its classes.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;

namespace MF
{
    [Serializable]
    public class InfNumber
    {
        public static int numberRepresentation = 0;
        private double _exponent;
        private double _precision;
        public InfNumber(double exponent, double precision) { _exponent = exponent; _precision = precision; }
        public override string ToString() { return _precision + "e" + _exponent; }
    }
}

namespace MF.Save
{
    public enum UserGroup { Default, Hint, Map, EndOfLevel, Animation }

    [Serializable] public class GameData
    {
        public int LevelID = 1; public int CurrentLevelID = 1; public bool HasStartedPlaying;
        public bool WillRocketBeUsed; public bool WillBigRocketBeUsed; public bool WillMagnetBeUsed;
    }

    [Serializable] public class PlayerData
    {
        public InfNumber Bullets = new InfNumber(2, 5); public InfNumber Antidotes = new InfNumber(0, 5);
        public int RocketAmount = 3; public int BigRocketAmount = 3; public int MagnetAmount = 3;
        public int MapNumber; public int TotalStars; public int OpenedZombieChestCount;
        public bool ShowPersonalizedAds = true; public bool PrivacyPolicyAccepted; public bool PrivacyPolicyDecided;
    }

    [Serializable] public class StatsData
    {
        public int[] ZombieKillCount = new int[40];
        public bool[] IsZombieEncountered = new bool[40];
        public List<bool> IsBlockSeen = new List<bool> { true, true, true, true, false, false, false, false, false, false };
        public List<bool> IsObstacleSeen = new List<bool> { true, false, false, false, false, false };
        public List<int> LevelLoseDict = new List<int>();
        public List<int> LevelWinDict = new List<int>();
        private int _blockCount = -1;
        private int _obstacleCount = -1;
        public void SetCounts(int block, int obstacle) { _blockCount = block; _obstacleCount = obstacle; }
    }

    [Serializable] public class HeroData { public int SelectedHeroIndex; public int[] HeroLevels = new int[11]; }
    [Serializable] public class DailyData { public bool RewardCollected; public double LastCollectedTime; }
    [Serializable] public class SettingsData
    {
        public float SoundLevel = 0.5f; public float MusicLevel = 0.5f; public bool IsNotificationsOn = true;
        public bool IsRated; public bool IsHintOn = true;
    }
    [Serializable] public class EnergyData
    {
        public int Energy = 5; public float EnergyFillTime; public double CloseTime; public bool UnlimitedGiftGiven;
        public double FreeEnergyRemainingTime; private int _createTime = 1800;
        public void SetCreateTime(int value) { _createTime = value; }
        public int CreateTime { get { return _createTime; } }
    }
    [Serializable] public class TutorialData
    {
        public bool IsHeroTutorialCompleted; public bool IsNewHeroTutorialCompleted; public bool IsTutorialCompleted;
        public bool IsGrimletsHeroTutorialCompleted;
    }
    [Serializable] public class NotifData { public List<int> GeneralNotifIds = new List<int>(); public List<int> EnergyNotifIds = new List<int>(); }
    [Serializable] public class GeneralData
    {
        public bool IsDataTransferred; public bool IsDataTransferred2; public bool SouldUserGroupSet = true;
        public bool IsUserGroupSet; public UserGroup UserGroup;
    }
    [Serializable] public class StarData { public List<int> Star = new List<int>(); }

    [Serializable] public class DataContainer
    {
        public int SaveVersion;
        public GameData _gameData; public PlayerData _playerData; public StatsData _statsData; public HeroData _heroData;
        public DailyData _dailyData; public SettingsData _settingsData; public EnergyData _energyData;
        public TutorialData _tutorialData; public NotifData _notifData; public GeneralData _generalData;
        public StarData _starData; public LevelIdData _levelIdData;

        // The container the fixture tests expect, with values that differ from the defaults.
        public static DataContainer Sample()
        {
            var c = new DataContainer { SaveVersion = 1 };
            c._gameData = new GameData { LevelID = 42, CurrentLevelID = 57, WillMagnetBeUsed = true };
            c._playerData = new PlayerData { Bullets = new InfNumber(4, 1.25), Antidotes = new InfNumber(1, 3.5), TotalStars = 17, PrivacyPolicyDecided = true };
            c._statsData = new StatsData();
            c._statsData.ZombieKillCount[3] = 9;
            c._statsData.IsZombieEncountered[0] = true;
            c._statsData.IsZombieEncountered[3] = true;
            c._statsData.IsBlockSeen[6] = true;
            c._statsData.LevelWinDict.AddRange(new[] { 0, 1, 2, 1 });
            c._statsData.SetCounts(10, 6);
            c._heroData = new HeroData { SelectedHeroIndex = 2 };
            c._heroData.HeroLevels[0] = 4;
            c._heroData.HeroLevels[2] = 1;
            c._dailyData = new DailyData { RewardCollected = true, LastCollectedTime = 1799999000.5 };
            c._settingsData = new SettingsData { SoundLevel = 0.25f, IsHintOn = false };
            c._energyData = new EnergyData { Energy = 3, EnergyFillTime = 600, CloseTime = 1799990000.25, FreeEnergyRemainingTime = 7200 };
            c._energyData.SetCreateTime(900);
            c._tutorialData = new TutorialData { IsTutorialCompleted = true };
            c._notifData = new NotifData();
            c._notifData.EnergyNotifIds.Add(11);
            c._generalData = new GeneralData { IsDataTransferred2 = true, IsUserGroupSet = true, UserGroup = UserGroup.EndOfLevel };
            c._starData = new StarData();
            c._starData.Star.AddRange(new[] { 3, 2, 3 });
            c._levelIdData = null;
            return c;
        }
    }
}

[Serializable] public class LevelIdData { public int LevelID = 1; public int CurrentLevelID = 1; }

public static class SaveGameMono
{
    static void Write(string path, object graph, FormatterTypeStyle style = FormatterTypeStyle.TypesAlways)
    {
        var formatter = new BinaryFormatter { TypeFormat = style };
        using (var stream = File.Create(path)) formatter.Serialize(stream, graph);
    }

    public static int Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "fixtures")
        {
            Write(Path.Combine(args[1], "mono_save.bin"), MF.Save.DataContainer.Sample());
            Write(Path.Combine(args[1], "mono_save_untyped.bin"), MF.Save.DataContainer.Sample(), FormatterTypeStyle.TypesWhenNeeded);
            return 0;
        }
        if (args.Length == 3 && args[0] == "echo")
        {
            MF.Save.DataContainer c;
            using (var input = File.OpenRead(args[1])) c = (MF.Save.DataContainer)new BinaryFormatter().Deserialize(input);
            Write(args[2], c);
            Console.WriteLine("LevelID={0} Bullets={1} Kills3={2} Seen6={3} Wins={4} CreateTime={5} Group={6} Stars={7}",
                c._gameData.LevelID, c._playerData.Bullets, c._statsData.ZombieKillCount[3], c._statsData.IsBlockSeen[6],
                string.Join(",", c._statsData.LevelWinDict), c._energyData.CreateTime, c._generalData.UserGroup,
                string.Join(",", c._starData.Star));
            return 0;
        }
        Console.Error.WriteLine("usage: Assembly-CSharp.exe fixtures <dir> | echo <in> <out>");
        return 2;
    }
}
