<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>Dialogs</name>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>[非選択]</source>
        <translation>[None]</translation>
    </message>
    <message>
        <source>ピンク</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>黄緑</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>数字選択</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>色選択</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>マスの着色</source>
        <translation>Colour Cells</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>空きマスの着色</source>
        <translation>Empty cells with the digit</translation>
    </message>
    <message>
        <source>２択マスの着色</source>
        <translation>Two-candidate cells</translation>
    </message>
    <message>
        <source>同時選択時の着色</source>
        <translation>Cells that are both</translation>
    </message>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>４</source>
        <translation>4</translation>
    </message>
    <message>
        <source>７</source>
        <translation>7</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>５</source>
        <translation>5</translation>
    </message>
    <message>
        <source>８</source>
        <translation>8</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>６</source>
        <translation>6</translation>
    </message>
    <message>
        <source>９</source>
        <translation>9</translation>
    </message>
    <message>
        <source>入力候補数字の表示</source>
        <translation>Show candidate digits</translation>
    </message>
    <message>
        <source>ブロック情報の表示</source>
        <translation>Show block information</translation>
    </message>
    <message>
        <source>ブロック, 数字の横方向配置</source>
        <translation>Lay out blocks and digits across</translation>
    </message>
    <message>
        <source>ブロック抽出の高感度化</source>
        <translation>High-sensitivity block search</translation>
    </message>
    <message>
        <source>生成(技Ｈ) Rank7の組込</source>
        <translation>Rank 7 in Technique H</translation>
    </message>
    <message>
        <source>初期配置の均一化</source>
        <translation>Spread givens evenly</translation>
    </message>
    <message>
        <source>不要ループ非表示</source>
        <translation>Hide redundant loops</translation>
    </message>
    <message>
        <source>グルーピング機能組込</source>
        <translation>Use grouped nodes</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>特大</source>
        <translation>Extra large</translation>
    </message>
    <message>
        <source>20～27マス</source>
        <translation>20–27 cells</translation>
    </message>
    <message>
        <source>28～35マス</source>
        <translation>28–35 cells</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>同盟系</source>
        <translation>Subsets</translation>
    </message>
    <message>
        <source>Fish系</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>同盟系, Fish系</source>
        <translation>Subsets, fish</translation>
    </message>
    <message>
        <source>パネルサイズ</source>
        <translation>Panel size</translation>
    </message>
    <message>
        <source>初期配置マス自動生成数</source>
        <translation>Givens in a drawn pattern</translation>
    </message>
    <message>
        <source>生成(技Ｌ) 技選択</source>
        <translation>Technique L uses</translation>
    </message>
    <message>
        <source>オプション設定</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>設問生成</source>
        <translation>Generation</translation>
    </message>
    <message>
        <source>X-cycle検出</source>
        <translation>X-cycles</translation>
    </message>
    <message>
        <source>最大リンク数 (4～18)</source>
        <translation>Max. links (4–18)</translation>
    </message>
    <message>
        <source>NiceLoop検出</source>
        <translation>Nice Loops</translation>
    </message>
    <message>
        <source>技の指定</source>
        <translation>Choose a Technique</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>ユニット</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>ユニットの位置</source>
        <translation>Which one</translation>
    </message>
    <message>
        <source>ユニット内分析</source>
        <translation>Unit Analysis</translation>
    </message>
    <message>
        <source>ユニット内空きマス分析</source>
        <translation>Empty cells of a unit</translation>
    </message>
    <message>
        <source>赤色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>茶色</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>青色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>緑色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>黒色</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>青緑</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>実線</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>破線</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>鎖線</source>
        <translation>Dash-dot</translation>
    </message>
    <message>
        <source>太</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>細</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>直線</source>
        <translation>Straight</translation>
    </message>
    <message>
        <source>右弧</source>
        <translation>Arc right</translation>
    </message>
    <message>
        <source>左弧</source>
        <translation>Arc left</translation>
    </message>
    <message>
        <source>ラベル数字</source>
        <translation>Label digit</translation>
    </message>
    <message>
        <source>線種</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>線幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>直線/弧</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>リンク配線設定</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>パス消去</source>
        <translation>Erase path</translation>
    </message>
    <message>
        <source>全て消去</source>
        <translation>Erase all</translation>
    </message>
    <message>
        <source>リンク配線のプロパティ</source>
        <translation>Link properties</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>全て新規(&amp;N)</source>
        <translation>&amp;New (clear all)</translation>
    </message>
    <message>
        <source>解答クリア(&amp;C)</source>
        <translation>Clear ans&amp;wers</translation>
    </message>
    <message>
        <source>設問の設定(&amp;F)</source>
        <translation>Set &amp;givens</translation>
    </message>
    <message>
        <source>設問の解除(&amp;R)</source>
        <translation>&amp;Release givens</translation>
    </message>
    <message>
        <source>問題の貼り付け(&amp;V)</source>
        <translation>Paste pu&amp;zzle</translation>
    </message>
    <message>
        <source>盤面のコピー(&amp;K)</source>
        <translation>Cop&amp;y board</translation>
    </message>
    <message>
        <source>問題の1行コピー(&amp;L)</source>
        <translation>Copy puzzle as one &amp;line</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>問題集を開く(&amp;B)…</source>
        <translation>Open &amp;collection…</translation>
    </message>
    <message>
        <source>問題集の次の問題(&amp;J)</source>
        <translation>Nex&amp;t puzzle in collection</translation>
    </message>
    <message>
        <source>問題集の前の問題(&amp;U)</source>
        <translation>Previo&amp;us puzzle in collection</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>継続ファイルを開く(&amp;I)</source>
        <translation>Open cont&amp;inuation file</translation>
    </message>
    <message>
        <source>継続ファイルの保存(&amp;W)</source>
        <translation>&amp;Save continuation file</translation>
    </message>
    <message>
        <source>解説の書き出し(&amp;E)…</source>
        <translation>&amp;Export walkthrough…</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>継続終了(&amp;S)</source>
        <translation>Save session and &amp;quit</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ブロック</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>    非表示(&amp;Z)</source>
        <translation>    &amp;Hidden</translation>
    </message>
    <message>
        <source>    表示(基本)(&amp;B)</source>
        <translation>    &amp;Basic</translation>
    </message>
    <message>
        <source>    表示(技)(&amp;T)</source>
        <translation>    &amp;Techniques</translation>
    </message>
    <message>
        <source>    マニュアル(&amp;M)</source>
        <translation>    &amp;Manual</translation>
    </message>
    <message>
        <source>次の確定手</source>
        <translation>Next determined moves</translation>
    </message>
    <message>
        <source>    非表示(&amp;0)</source>
        <translation>    N&amp;one</translation>
    </message>
    <message>
        <source>    １手表示(&amp;1)</source>
        <translation>    &amp;First only</translation>
    </message>
    <message>
        <source>    全て表示(&amp;A)</source>
        <translation>    &amp;All</translation>
    </message>
    <message>
        <source>条件着色(&amp;C)</source>
        <translation>&amp;Colour cells…</translation>
    </message>
    <message>
        <source>ユニット内分析(&amp;U)</source>
        <translation>&amp;Unit analysis…</translation>
    </message>
    <message>
        <source>罫線の色切替(&amp;G)</source>
        <translation>Switch &amp;grid colour</translation>
    </message>
    <message>
        <source>B/B Plot(&amp;P)</source>
        <translation>B/B &amp;Plot</translation>
    </message>
    <message>
        <source>X-cycle検出(&amp;X)</source>
        <translation>Find &amp;X-cycles</translation>
    </message>
    <message>
        <source>Nice Loop検出(&amp;N)</source>
        <translation>Find &amp;Nice Loops</translation>
    </message>
    <message>
        <source>全リンク消去(&amp;W)</source>
        <translation>Clear all lin&amp;ks</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>解のチェック(&amp;A)</source>
        <translation>Check &amp;answer</translation>
    </message>
    <message>
        <source>難易度チェック(&amp;D)</source>
        <translation>Check &amp;difficulty</translation>
    </message>
    <message>
        <source>解存在チェック(&amp;Q)</source>
        <translation>Check &amp;solutions</translation>
    </message>
    <message>
        <source>バックトレース(&amp;T)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>リドゥ(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>確定手の一括配置(&amp;K)</source>
        <translation>&amp;Place all determined moves</translation>
    </message>
    <message>
        <source>マニュアルの全数字を開く(&amp;M)</source>
        <translation>Open all digits in &amp;manual mode</translation>
    </message>
    <message>
        <source>ブロック上位ランク修正数(&amp;B)</source>
        <translation>&amp;Block rank correction</translation>
    </message>
    <message>
        <source>シャッフル(&amp;S)</source>
        <translation>S&amp;huffle</translation>
    </message>
    <message>
        <source>生成(基本)(&amp;B)</source>
        <translation>&amp;Basic</translation>
    </message>
    <message>
        <source>生成(技Ｌ)(&amp;L)</source>
        <translation>Technique &amp;L</translation>
    </message>
    <message>
        <source>生成(技Ｈ)(&amp;H)</source>
        <translation>Technique &amp;H</translation>
    </message>
    <message>
        <source>技指定生成(&amp;T)…</source>
        <translation>For a &amp;technique…</translation>
    </message>
    <message>
        <source>初期配置90(&amp;S)</source>
        <translation>Givens pattern 9&amp;0</translation>
    </message>
    <message>
        <source>初期配置180(&amp;R)</source>
        <translation>Givens pattern 1&amp;80</translation>
    </message>
    <message>
        <source>初期配置L4(&amp;Q)</source>
        <translation>Givens pattern L&amp;4</translation>
    </message>
    <message>
        <source>初期配置L2(&amp;D)</source>
        <translation>Givens pattern L&amp;2</translation>
    </message>
    <message>
        <source>生成 消去法(&amp;E)</source>
        <translation>By &amp;elimination</translation>
    </message>
    <message>
        <source>数値交換(&amp;C)</source>
        <translation>Swap &amp;digits</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>ヘルプ(技)(&amp;T)</source>
        <translation>&amp;Technique guide</translation>
    </message>
    <message>
        <source>解法の手引き(&amp;K)</source>
        <translation>&amp;Solving guide</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>言語 / Language</source>
        <translation>&amp;Language</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>カズマド</source>
        <translation>Kazumado</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>設問生成(&amp;G)</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QtHost</name>
    <message>
        <source>印刷できませんでした</source>
        <translation>Could not print</translation>
    </message>
</context>
</TS>
