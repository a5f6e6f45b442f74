<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="arbres" tilewidth="32" tileheight="64" tilecount="2" columns="2">
 <tileoffset x="0" y="32"/>
 <image source="arbres.png" width="64" height="64"/>
 <tile id="0">
  <properties>
   <property name="code" type="int" value="49"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="code" type="int" value="50"/>
  </properties>
 </tile>
</tileset>
