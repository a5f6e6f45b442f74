<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="fonds" tilewidth="640" tileheight="480" tilecount="5" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <properties>
   <property name="fond" type="int" value="2"/>
  </properties>
  <image width="640" height="480" source="../../../data/background/2.bmp"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="fond" type="int" value="3"/>
  </properties>
  <image width="640" height="480" source="../../../data/background/3.bmp"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="fond" type="int" value="5"/>
  </properties>
  <image width="640" height="480" source="../../../data/background/5.bmp"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="fond" type="int" value="6"/>
  </properties>
  <image width="640" height="480" source="../../../data/background/6.bmp"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="fond" type="int" value="7"/>
  </properties>
  <image width="640" height="480" source="../../../data/background/7.bmp"/>
 </tile>
</tileset>
