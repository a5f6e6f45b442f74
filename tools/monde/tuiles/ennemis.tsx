<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="ennemis" tilewidth="64" tileheight="75" tilecount="8" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <properties>
   <property name="type" type="int" value="1"/>
  </properties>
  <image width="32" height="32" source="ennemis/1.png"/>
 </tile>
 <tile id="1">
  <properties>
   <property name="type" type="int" value="3"/>
  </properties>
  <image width="32" height="32" source="ennemis/3.png"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="type" type="int" value="4"/>
  </properties>
  <image width="32" height="32" source="ennemis/4.png"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="type" type="int" value="7"/>
  </properties>
  <image width="64" height="75" source="ennemis/7.png"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="type" type="int" value="8"/>
  </properties>
  <image width="64" height="75" source="ennemis/8.png"/>
 </tile>
 <tile id="5">
  <properties>
   <property name="type" type="int" value="9"/>
  </properties>
  <image width="22" height="20" source="ennemis/9.png"/>
 </tile>
 <tile id="6">
  <properties>
   <property name="type" type="int" value="10"/>
  </properties>
  <image width="22" height="20" source="ennemis/10.png"/>
 </tile>
 <tile id="7">
  <properties>
   <property name="type" type="int" value="11"/>
  </properties>
  <image width="48" height="48" source="ennemis/11.png"/>
 </tile>
</tileset>
